"use client";
// The Settings dialog on the planner page, loaded the first time it opens so the page's start
// bundle stays lean.
import type { ComponentType } from "react";
import { lazyPart } from "@/frame/lazyPart";
import type { PlannerHostProps, PlannerMounts } from "./PlannerPage";
import type { SettingsTab } from "./screenState";

const SettingsDialog = lazyPart(() =>
  import("@/settings/SettingsDialog").then((m) => m.SettingsDialog),
);

export function SettingsMount({ model, actions, update }: PlannerHostProps) {
  const tab = model.screen.settingsTab;
  if (!tab) return null;
  const show = (settingsTab: SettingsTab) =>
    update((m) => ({ ...m, screen: { ...m.screen, settingsTab } }));
  return (
    <SettingsDialog
      tab={tab}
      onTabChange={show}
      onClose={() => show(null)}
      onRestoreBackups={() => {
        show(null);
        actions.restoreBackup();
      }}
    />
  );
}

/** The page's mounts with the Settings dialog added beside the given overlays. */
export function withSettings(mounts: PlannerMounts = {}): PlannerMounts {
  const Given = mounts.Overlays;
  const Overlays: ComponentType<PlannerHostProps> = (host) => (
    <>
      {Given && <Given {...host} />}
      <SettingsMount {...host} />
    </>
  );
  return { ...mounts, Overlays };
}
