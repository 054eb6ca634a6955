"use client";
// "/help": the library's bar titled "Help", then the articles.
import { LibraryTopBar } from "@/guides/library/frame/LibraryTopBar";
import { HelpPage } from "./HelpPage";

export function HelpRoute() {
  return (
    <main className="route-shell" data-route="/help">
      <LibraryTopBar title="Help" hideNav />
      <HelpPage sections={[]} />
    </main>
  );
}
