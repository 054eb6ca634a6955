// Whether the Super key is held. WebKitGTK reports Super as a key of its own (key "Super", code
// "OSLeft" or "OSRight") and leaves it out of the modifiers of every other key event: a digit
// pressed with Ctrl and Super arrives with `ctrlKey` set and `metaKey` clear. The page keeps
// track of it from those presses, on every page, before any other listener runs.

const SUPER_KEYS = new Set(["Super", "Meta", "OS", "Hyper"]);
const isSuperKey = (e: { key: string; code?: string }) =>
  SUPER_KEYS.has(e.key) || /^(OS|Meta)(Left|Right)$/.test(e.code ?? "");

let held = false;

function watch(target: Window): void {
  target.addEventListener("keydown", (e) => void (isSuperKey(e) && (held = true)), true);
  target.addEventListener("keyup", (e) => void (isSuperKey(e) && (held = false)), true);
  // A key released while another window had the focus never reaches the page.
  target.addEventListener("blur", () => void (held = false));
}

if (typeof window !== "undefined") watch(window);

/** Super (the accelerator texts' "Control") is held with this key press. */
export const superHeld = (e: { metaKey: boolean }): boolean => e.metaKey || held;
