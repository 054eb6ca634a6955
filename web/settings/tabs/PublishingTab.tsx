"use client";
import type { CSSProperties, ReactNode } from "react";
import { SettingHeading } from "../controls/SettingRow";
import { ResetButton } from "./ResetButton";
import type { TabProps } from "./tabProps";

const fieldStyle: CSSProperties = {
  width: "100%",
  boxSizing: "border-box",
  padding: "6px 8px",
  borderRadius: 6,
  border: "1px solid rgba(44,62,80,0.2)",
  fontSize: 13,
  color: "#2c3e50",
  fontFamily: "inherit",
};

function Field(props: { label: string; hint: string; children: ReactNode }) {
  return (
    <label style={{ display: "block", padding: "10px 0" }}>
      <div style={{ fontSize: 13.5, color: "#2c3e50", fontWeight: 500 }}>{props.label}</div>
      <div style={{ fontSize: 12, color: "rgba(44,62,80,0.6)", margin: "2px 0 6px" }}>
        {props.hint}
      </div>
      {props.children}
    </label>
  );
}

export function PublishingTab({ settings, update, reset }: TabProps) {
  const p = settings.publishing;
  return (
    <>
      <SettingHeading>Defaults for every compile</SettingHeading>
      <p style={{ fontSize: 13, color: "#2c3e50", lineHeight: 1.5, margin: "6px 0" }}>
        These fill the Front &amp; Back Matter fields of a new compile so you stop typing them each
        time. A project can still change them; its own values are saved with the project.
      </p>
      <Field
        label="Author"
        hint="The name on the title page, the running head and the copyright line. Use your pen name here if you publish under one."
      >
        <input
          style={fieldStyle}
          placeholder="Your name"
          value={p.author}
          onChange={(e) => update("publishing", { ...p, author: e.target.value })}
        />
      </Field>
      <Field label="Copyright line" hint="Use {year} and {author} and they are filled in.">
        <input
          style={fieldStyle}
          placeholder="© {year} {author}. All rights reserved."
          value={p.copyrightLine}
          onChange={(e) => update("publishing", { ...p, copyrightLine: e.target.value })}
        />
      </Field>
      <Field label="Contact block" hint="Top left of the title page: address, email, agent.">
        <textarea
          style={{ ...fieldStyle, minHeight: 72, resize: "vertical" }}
          placeholder={"Name\nEmail\nPhone"}
          value={p.contact}
          onChange={(e) => update("publishing", { ...p, contact: e.target.value })}
        />
      </Field>
      <ResetButton label="Clear defaults" onClick={() => reset("publishing")} />
    </>
  );
}
