"use client";
// The Settings dialog: every application setting, stored the moment it changes. The tab shown
// belongs to the host; the values belong to the settings store.
import { useEffect, type ComponentType } from "react";
import { createPortal } from "react-dom";
import { Z } from "@/frame/layers";
import { useAppSettings } from "@/project/useAppSettings";
import { resetSettings, updateSettings } from "@/project/settingsStore";
import { SETTINGS_TABS, type SettingsTabId } from "./model/settingsTabs";
import { ShortcutEditor } from "./shortcuts/ShortcutEditor";
import type { ShortcutService } from "./shortcuts/shortcutService";
import { AppearanceTab } from "./tabs/AppearanceTab";
import { AutosaveTab } from "./tabs/AutosaveTab";
import { GeneralTab } from "./tabs/GeneralTab";
import { PublishingTab } from "./tabs/PublishingTab";
import { SharingTab } from "./tabs/SharingTab";
import type { TabProps } from "./tabs/tabProps";
import { WritingTab } from "./tabs/WritingTab";

const TAB_CONTENT: Record<
  Exclude<SettingsTabId, "autosave" | "shortcuts">,
  ComponentType<TabProps>
> = {
  general: GeneralTab,
  appearance: AppearanceTab,
  writing: WritingTab,
  sharing: SharingTab,
  publishing: PublishingTab,
};

const tabProps: Omit<TabProps, "settings"> = {
  update: (section, value) => updateSettings((s) => ({ ...s, [section]: value })),
  reset: (section) => resetSettings(section),
};

export interface SettingsDialogProps {
  tab: SettingsTabId;
  onTabChange: (tab: SettingsTabId) => void;
  onClose: () => void;
  onRestoreBackups: () => void;
  /** The shell commands behind the Shortcuts tab; the native ones unless given. */
  shortcutService?: ShortcutService;
}

export function SettingsDialog(props: SettingsDialogProps) {
  const settings = useAppSettings();
  const { onClose } = props;
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.key !== "Escape") return;
      e.stopPropagation();
      onClose();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [onClose]);

  const Content =
    props.tab in TAB_CONTENT ? TAB_CONTENT[props.tab as keyof typeof TAB_CONTENT] : null;
  const dialog = (
    <div
      data-settings-backdrop=""
      onMouseDown={(e) => e.target === e.currentTarget && onClose()}
      style={{
        position: "fixed",
        inset: 0,
        zIndex: Z.settings,
        background: "rgba(15,23,42,0.55)",
        backdropFilter: "blur(8px)",
        display: "flex",
        alignItems: "center",
        justifyContent: "center",
      }}
    >
      <div
        role="dialog"
        aria-modal="true"
        aria-label="Settings"
        style={{
          width: "min(96vw, 820px)",
          height: "min(90vh, 640px)",
          background: "#fff",
          color: "#2c3e50",
          borderRadius: 14,
          boxShadow: "0 24px 60px rgba(0,0,0,0.3)",
          display: "flex",
          flexDirection: "column",
          overflow: "hidden",
        }}
      >
        <header
          style={{
            display: "flex",
            alignItems: "flex-start",
            padding: "18px 22px 14px",
            borderBottom: "1px solid rgba(44,62,80,0.1)",
          }}
        >
          <div style={{ flex: 1 }}>
            <h2 style={{ margin: 0, fontSize: 18 }}>Settings</h2>
            <div style={{ fontSize: 12.5, color: "rgba(44,62,80,0.6)", marginTop: 2 }}>
              Changes apply immediately. Each tab has its own reset.
            </div>
          </div>
          <button
            type="button"
            aria-label="Close settings"
            onClick={onClose}
            style={{
              width: 28,
              height: 28,
              borderRadius: 14,
              border: "1px solid rgba(44,62,80,0.15)",
              background: "#fff",
              cursor: "pointer",
              fontSize: 16,
              lineHeight: "24px",
              padding: 0,
            }}
          >
            ×
          </button>
        </header>
        <div style={{ flex: 1, display: "flex", minHeight: 0 }}>
          <nav
            role="tablist"
            aria-orientation="vertical"
            style={{
              width: 176,
              flex: "none",
              padding: "12px 8px",
              borderRight: "1px solid rgba(44,62,80,0.1)",
              display: "flex",
              flexDirection: "column",
              gap: 2,
            }}
          >
            {SETTINGS_TABS.map((t) => {
              const on = t.id === props.tab;
              return (
                <button
                  key={t.id}
                  type="button"
                  role="tab"
                  aria-selected={on}
                  onClick={() => props.onTabChange(t.id)}
                  style={{
                    textAlign: "left",
                    border: 0,
                    borderRadius: 6,
                    padding: "7px 10px",
                    fontSize: 13.5,
                    cursor: "pointer",
                    color: "#2c3e50",
                    fontWeight: on ? 700 : 400,
                    background: on ? "rgba(59,130,246,0.1)" : "transparent",
                  }}
                >
                  {t.label}
                </button>
              );
            })}
          </nav>
          <div
            role="tabpanel"
            aria-label={SETTINGS_TABS.find((t) => t.id === props.tab)?.label}
            style={{
              flex: 1,
              minWidth: 0,
              padding: "4px 22px 18px",
              overflowY: props.tab === "shortcuts" ? "hidden" : "auto",
              display: "flex",
              flexDirection: "column",
            }}
          >
            {Content && <Content settings={settings} {...tabProps} />}
            {props.tab === "autosave" && (
              <AutosaveTab
                settings={settings}
                {...tabProps}
                onRestoreBackups={props.onRestoreBackups}
              />
            )}
            {props.tab === "shortcuts" && (
              <div style={{ flex: 1, minHeight: 0, paddingTop: 8 }}>
                <ShortcutEditor embedded service={props.shortcutService} />
              </div>
            )}
          </div>
        </div>
      </div>
    </div>
  );
  return typeof document === "undefined" ? null : createPortal(dialog, document.body);
}
