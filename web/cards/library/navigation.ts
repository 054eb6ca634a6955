/** Goes to another route of the program without reloading it: the root layout navigates. */
export const navigateTo = (route: string): void =>
  void window.dispatchEvent(new CustomEvent("native-navigate", { detail: route }));

/** A link's click that navigates in the page instead of loading the route afresh. */
export function followInPage(e: { preventDefault(): void }, route: string): void {
  e.preventDefault();
  navigateTo(route);
}
