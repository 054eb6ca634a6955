// A bare page around the reports hub for the browser tests: the full fixture project or an empty
// board, light or dark, with the print hand-over and the callbacks recorded.
import { useState } from "react";
import { createRoot } from "react-dom/client";
import { EMPTY_REPORT_INPUTS } from "../../model/reportInputs";
import { richInputs } from "../../model/testing/richProject";
import { StoryReportsHub } from "../StoryReportsHub";

interface Opening {
  view?: string;
  empty?: boolean;
  dark?: boolean;
  printOk?: boolean;
}
interface HarnessApi {
  open: (o: Opening) => void;
  printed: string[];
  closed: number;
  beats: number[];
}
declare global {
  interface Window {
    __reports: HarnessApi;
  }
}

const api = { printed: [], closed: 0, beats: [] } as unknown as HarnessApi;
window.__reports = api;

function Page() {
  const [o, setO] = useState<Opening | null>(null);
  api.open = (next) => setO({ ...next });
  if (!o) return null;
  return (
    <StoryReportsHub
      {...(o.empty ? EMPTY_REPORT_INPUTS : richInputs())}
      initialView={o.view}
      isDark={o.dark}
      topInset={28}
      onClose={() => {
        api.closed++;
        setO(null);
      }}
      onOpenBeat={(slot) => api.beats.push(slot)}
      onPrint={async (html) => {
        api.printed.push(html);
        return o.printOk !== false;
      }}
    />
  );
}

createRoot(document.getElementById("root")!).render(<Page />);
