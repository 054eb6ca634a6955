/** The body of a route whose page is not built yet: its shell, frame and title already work. */
export function RoutePlaceholder({ title, route }: { title: string; route: string }) {
  return (
    <main className="route-shell route-placeholder" data-route={route}>
      <h1>{title}</h1>
    </main>
  );
}
