"use client";
import { STRIP_GROUP_IDS } from "@/project/shareGroups";
import { StripGroupChecklist } from "@/project/persistence/ui/StripGroupChecklist";
import { SettingHeading } from "../controls/SettingRow";
import { ResetButton } from "./ResetButton";
import type { TabProps } from "./tabProps";

const textStyle = { fontSize: 13, color: "#2c3e50", lineHeight: 1.5, margin: "6px 0 10px" };

export function SharingTab({ settings, update, reset }: TabProps) {
  return (
    <>
      <SettingHeading>What a saved file includes</SettingHeading>
      <p style={textStyle}>
        A project file carries more than the manuscript. Every Save As, and every Save for
        Collaboration, shows this list one step after you choose where to save, so you always know
        what you are handing over. These are the ticks it starts with. Untick anything here and the
        sheet opens with it unticked; you can still change it there each time.
      </p>
      <StripGroupChecklist
        keep={settings.sharing}
        onChange={(keep) =>
          update(
            "sharing",
            Object.fromEntries(
              STRIP_GROUP_IDS.map((id) => [id, keep[id] !== false]),
            ) as typeof settings.sharing,
          )
        }
      />
      <p style={textStyle}>
        Untick anything on the sheet and the file is written as a separate copy, with a note inside
        saying what was removed. Your open project keeps everything, so you can never strip your own
        history by accident.
      </p>
      <ResetButton label="Keep everything by default" onClick={() => reset("sharing")} />
    </>
  );
}
