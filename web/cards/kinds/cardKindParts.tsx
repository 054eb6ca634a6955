"use client";
// The special-card bodies, thread lists and pop-ups, and the goals dialog that the board's scene
// cards draw. The dialogs load when first opened.
import type { ComponentType } from "react";
import { lazyPart } from "@/frame/lazyPart";
import type { SceneCardParts } from "@/cards/scene/sceneCardParts";
import { TimeCraftBody } from "./TimeCraftBody";
import { NoteListBody } from "./NoteListBody";
import { PhotoCardBody } from "./PhotoCardBody";
import { ThreadLists } from "./ThreadLists";

const ThreadPopup = lazyPart(() => import("./ThreadPopup").then((m) => m.ThreadPopup));
const GoalsDialog = lazyPart(() => import("./GoalsDialog").then((m) => m.GoalsDialog));

// The scene card hands its slots loose props; each component reads the ones it knows.
const loose = <P,>(c: ComponentType<P>) => c as unknown as ComponentType<Record<string, unknown>>;

export const specialCardParts: SceneCardParts = {
  TimeCraftBody: loose(TimeCraftBody),
  NoteListBody: loose(NoteListBody),
  PhotoBody: loose(PhotoCardBody),
  ThreadLists: loose(ThreadLists),
  ThreadPopup: loose(ThreadPopup) as SceneCardParts["ThreadPopup"],
  GoalsDialog: loose(GoalsDialog) as SceneCardParts["GoalsDialog"],
};
