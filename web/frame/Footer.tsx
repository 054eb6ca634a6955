import { APP_VERSION } from "./appInfo";

export function Footer() {
  return (
    <footer className="frame-footer">
      <div>Talewright | Professional Writing and Plotting Tools.</div>
      <div>v{APP_VERSION}</div>
    </footer>
  );
}
