import type { Metadata } from "next";
import type { ReactNode } from "react";
import "@fontsource-variable/inter";
import "@fontsource/marcellus/400.css";
import "@fontsource/courier-prime/400.css";
import "@fontsource/courier-prime/400-italic.css";
import "@fontsource/courier-prime/700.css";
import "@fontsource/courier-prime/700-italic.css";
import "@/guides/library/symbolFonts.css";
import "@/frame/styles/fonts.css";
import "@/frame/styles/theme.css";
import "@/frame/styles/base.css";
import "@/frame/styles/scrolling.css";
import "@/frame/styles/utilities.css";
import "@/frame/styles/help.css";
import "@/frame/styles/frame.css";
import "@/cards/cardLooks.css";
import { DEFAULT_DESCRIPTION } from "@/frame/pageMeta";
import { RootFrame } from "@/frame/RootFrame";

export const metadata: Metadata = {
  title: "Talewright",
  description: DEFAULT_DESCRIPTION,
  icons: { icon: "/favicon.ico" },
};

export default function RootLayout({ children }: { children: ReactNode }) {
  return (
    <html lang="en" className="native-desktop">
      <body className="font-sans antialiased">
        <RootFrame>{children}</RootFrame>
      </body>
    </html>
  );
}
