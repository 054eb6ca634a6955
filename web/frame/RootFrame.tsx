import type { ReactNode } from "react";
import { DesktopBootstrap } from "./DesktopBootstrap";
import { Footer } from "./Footer";
import { FrameProviders } from "./FrameProviders";
import { LaunchSplash } from "./LaunchSplash";
import { OverlayScrollbar } from "./OverlayScrollbar";
import { UpdateBanner } from "./UpdateBanner";
import { VisitPing } from "./VisitPing";
import { WhatsNewDialog } from "./WhatsNewDialog";

/** What every page of every window shares, in document order inside `body`. */
export function RootFrame({ children }: { children: ReactNode }) {
  return (
    <>
      <div id="native-drag-region" data-native-drag-region="" />
      <OverlayScrollbar />
      <LaunchSplash />
      <DesktopBootstrap />
      <VisitPing />
      <UpdateBanner />
      <WhatsNewDialog />
      <FrameProviders>
        {children}
        <Footer />
      </FrameProviders>
    </>
  );
}
