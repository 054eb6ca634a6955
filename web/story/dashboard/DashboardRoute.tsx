"use client";
// The dashboard window's page.
import { DashboardWindow } from "./DashboardWindow";

export function DashboardRoute() {
  return <DashboardWindow />;
}
