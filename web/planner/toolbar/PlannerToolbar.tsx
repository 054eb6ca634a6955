"use client";
// The planner's toolbar: the view switch, the board and tracks buttons with their lists, the
// starter cards, the card view, Glance, the waveform and the panel icons, folding into compact
// mode when the icons no longer fit on the first row.
import { useEffect, useRef, useState, type CSSProperties } from "react";
import { addBoard, reorderBoards, renameBoard } from "@/planner/model/boards";
import { addTrack, reorderTracks, renameTrack, setBoardStyle } from "@/planner/model/tracks";
import { boardStyle } from "@/planner/model/boardState";
import { chapterNamesInOrder } from "@/planner/model/chapterTagging";
import type { PlannerState } from "@/planner/model/boardTypes";
import type { PlannerHostProps } from "@/planner/screen/PlannerPage";
import type { SavedViewOps } from "@/planner/screen/savedViewOps";
import { showBoard } from "@/planner/screen/boardSwitch";
import { ViewSwitch } from "@/planner/screen/ViewSwitch";
import {
  displaySpread,
  enterManuscript,
  showChapters,
  showDevelop,
  type DialogState,
  type ScreenState,
} from "@/planner/screen/screenState";
import type { WritingStyle } from "@/writer/format";
import { navigateTo } from "@/cards/library/navigation";
import { BoardsPopover } from "./BoardsPopover";
import { TracksPopover } from "./TracksPopover";
import { CardViewPopover } from "./CardViewPopover";
import { CardMiniature } from "./CardMiniature";
import { MorePanelsPopover, PanelIcon, PanelIconBar } from "./PanelButtons";
import { PileIcon, WaveIcon, barButton } from "./ToolbarParts";
import { useCompactMode } from "./useCompactMode";
import {
  INLINE_ORDER,
  PANELS,
  morePanelsBadge,
  panelClick,
  panelShown,
  type PanelFigures,
  type PanelId,
} from "./panelIcons";
import {
  boardButton,
  cardViewBox,
  MORE_RIGHT,
  PAD_LEFT,
  PAD_RIGHT,
  shownTracks,
  tracksButton,
} from "./toolbarRules";
import { activeFilterCount } from "@/planner/model/beatFilter";

export interface ToolbarExtras {
  views: SavedViewOps;
  figures?: () => PanelFigures;
  openDashboard: () => void;
}

type Open = "boards" | "tracks" | "cardView" | "more" | null;

export function PlannerToolbar(props: PlannerHostProps & ToolbarExtras) {
  const { model, actions, update } = props;
  const s = model.screen;
  const p = model.planner;
  const [open, setOpen] = useState<Open>(null);
  const [anchor, setAnchor] = useState<DOMRect | null>(null);
  const [renaming, setRenaming] = useState<{ id: string; text: string } | null>(null);
  const bar = useRef<HTMLDivElement>(null);
  const icons = useRef<HTMLDivElement>(null);
  const moreBtn = useRef<HTMLButtonElement>(null);
  const pendingTrack = useRef(false);
  const boardBtn = useRef<HTMLButtonElement>(null);
  const tracksBtn = useRef<HTMLButtonElement>(null);

  const screen = (f: (x: ScreenState) => ScreenState) =>
    update((m) => ({ ...m, screen: f(m.screen) }));
  const edit = (f: (pl: PlannerState) => PlannerState) =>
    update((m) => (m.planner ? { ...m, planner: f(m.planner) } : m));
  const dialog = (patch: Partial<DialogState>) =>
    screen((x) => ({ ...x, dialogs: { ...x.dialogs, ...patch } }));
  const toggle = (which: Exclude<Open, null>) => setOpen((o) => (o === which ? null : which));

  // A new project asked for by the tracks button gets its track once it is on the page.
  useEffect(() => {
    if (!pendingTrack.current || !p || s.noProjectOpen) return;
    pendingTrack.current = false;
    edit((pl) => addTrack(pl));
  });

  // Add ▸ Board names the new board here, in the boards list.
  useEffect(() => {
    if (!s.renameBoardId) return;
    setRenaming({ id: s.renameBoardId, text: "" });
    setOpen("boards");
    screen((x) => ({ ...x, renameBoardId: null }));
  });

  const fit = useCompactMode(bar, icons, moreBtn, [s.templatesOpen, p?.boards.length]);
  // The guided tour points at every icon, so it sees the whole bar, wrapped if need be.
  const compact = fit.compact && !s.dialogs.guidedTour;
  const { inline, noWrap } = fit;

  // The beat filter's choices show on the character, location and filter icons.
  const figures = props.figures?.() ?? {
    filterChars: s.filters.selChars.length,
    filterLocation: !!s.filters.locationFilter,
    filterChoices: activeFilterCount(s.filters),
  };
  const shown = PANELS.map((d) => panelShown(d, model, figures));
  const byId = new Map(shown.map((x) => [x.def.id, x]));
  const clickPanel = (id: PanelId) => {
    if (id === "dash") return props.openDashboard();
    screen((x) => panelClick(id, x) ?? x);
  };
  const inlineIds = new Set<PanelId>([...INLINE_ORDER.slice(0, inline), "notes", "probe"]);

  const board = boardButton(model);
  const tracks = tracksButton(model);
  const projectOpen = !!p && !s.noProjectOpen;
  const below = (el: HTMLElement | null) => {
    const r = el?.getBoundingClientRect();
    return { top: (r?.bottom ?? 0) + 4, left: r?.left ?? 0 };
  };

  const onStyle = (style: WritingStyle) =>
    update((m) => {
      if (!m.planner) return m;
      const r = setBoardStyle(m.planner, style);
      if (!r.confirm) return { ...m, planner: r.state };
      return {
        ...m,
        screen: {
          ...m.screen,
          dialogs: {
            ...m.screen.dialogs,
            writingStyle: { track: null, next: style, confirm: r.confirm },
          },
        },
      };
    });

  // Row items keep their width, so measuring them tells what fits.
  const rowItem = { "data-row-item": "", style: { flexShrink: 0 } as CSSProperties };
  return (
    <div
      ref={bar}
      data-planner-toolbar=""
      data-compact={compact ? "" : undefined}
      style={{
        position: "relative",
        display: "flex",
        flexWrap: compact && noWrap ? "nowrap" : "wrap",
        alignItems: "center",
        gap: 8,
        padding: `6px ${PAD_RIGHT}px 6px ${PAD_LEFT}px`,
        backdropFilter: "blur(10px)",
        background: "var(--qx-toolbar-bg, rgba(255,255,255,0.72))",
      }}
    >
      {p && (
        <div {...rowItem}>
          <ViewSwitch
            style={boardStyle(p.board)}
            chapterView={s.chapterView}
            manuscriptView={s.manuscriptView}
            chapterCount={chapterNamesInOrder(p.board).length}
            onDevelop={() => screen(showDevelop)}
            onChapters={() => screen(showChapters)}
            onManuscript={() => screen(enterManuscript)}
          />
        </div>
      )}
      <button
        {...rowItem}
        ref={boardBtn}
        type="button"
        data-tour="board-btn"
        title={board.title}
        onClick={() => (projectOpen ? toggle("boards") : actions.newBlankBoard())}
        style={{ ...barButton(), width: 150, justifyContent: "flex-start", overflow: "hidden" }}
      >
        <PileIcon layers={board.layers} position={board.position} />
        <span style={{ overflow: "hidden", textOverflow: "ellipsis" }}>{board.name}</span>
      </button>
      <button
        {...rowItem}
        ref={tracksBtn}
        type="button"
        data-tour="btn-add-track"
        title={tracks.title}
        disabled={tracks.click === "none"}
        onClick={() => {
          if (tracks.click === "newProjectTrack") {
            pendingTrack.current = true;
            actions.newBlankBoard();
          } else if (tracks.click === "popover") toggle("tracks");
          else if (tracks.click === "addTrack") edit((pl) => addTrack(pl));
        }}
        style={{ ...barButton(), opacity: tracks.click === "none" ? 0.45 : 1 }}
      >
        {tracks.label}
      </button>
      <button
        {...rowItem}
        type="button"
        title={s.starterBarOn ? "Hide Starter Beat Cards" : "Show Starter Beat Cards"}
        aria-pressed={s.starterBarOn}
        onClick={() => screen((x) => ({ ...x, starterBarOn: !x.starterBarOn }))}
        style={barButton(s.starterBarOn)}
      >
        Starter Beat Cards
      </button>
      <div
        {...rowItem}
        style={{ ...rowItem.style, display: "inline-flex", gap: 4, alignItems: "center" }}
      >
        <button
          type="button"
          data-tour="btn-compact"
          title="Card view — card height and stack spread"
          onClick={(e) => {
            if (open !== "cardView") setAnchor(e.currentTarget.getBoundingClientRect());
            toggle("cardView");
          }}
          style={barButton()}
        >
          <CardMiniature height={s.cardHeight} spread={displaySpread(model)} scale={0.5} />
          View
          <span aria-hidden>▾</span>
        </button>
        <button
          type="button"
          data-tour="btn-glance"
          title={
            s.glanceView
              ? "Exit Glance: back to card layout"
              : "Glance: whole story as slim spine cards"
          }
          aria-pressed={s.glanceView}
          onClick={() => screen((x) => ({ ...x, glanceView: !x.glanceView }))}
          style={barButton(s.glanceView)}
        >
          Glance
        </button>
        <button
          type="button"
          data-tour="waveform-toggle"
          title={s.waveformExpanded ? "Collapse waveform" : "Expand waveform"}
          aria-pressed={s.waveformExpanded}
          onClick={() => screen((x) => ({ ...x, waveformExpanded: !x.waveformExpanded }))}
          style={barButton(s.waveformExpanded)}
        >
          <WaveIcon />
        </button>
      </div>
      {compact && (
        // One row item, so the gaps between row items do not change with the icons shown.
        <div {...rowItem} style={{ ...rowItem.style, display: "flex" }}>
          {[...INLINE_ORDER.slice(0, inline), "notes" as const, "probe" as const].map((id) => (
            <PanelIcon key={id} shown={byId.get(id)!} onClick={() => clickPanel(id)} />
          ))}
        </div>
      )}
      {!compact && (
        <div ref={icons}>
          <PanelIconBar shown={shown} onClick={clickPanel} />
        </div>
      )}
      {compact && (
        <button
          type="button"
          ref={moreBtn}
          title="More panels"
          aria-pressed={open === "more"}
          onClick={() => toggle("more")}
          style={{
            ...barButton(open === "more"),
            position: "absolute",
            right: MORE_RIGHT,
            top: 8,
          }}
        >
          More panels
          {morePanelsBadge(shown, inlineIds) > 0 && (
            <span
              data-badge=""
              style={{
                background: "#ef4444",
                color: "#fff",
                borderRadius: 999,
                fontSize: 9,
                padding: "0 5px",
              }}
            >
              {morePanelsBadge(shown, inlineIds)}
            </span>
          )}
        </button>
      )}
      {open === "boards" && p && (
        <BoardsPopover
          planner={p}
          {...below(boardBtn.current)}
          renaming={renaming}
          setRenaming={setRenaming}
          onSwitch={(id) => {
            update((m) => showBoard(m, id));
            setOpen(null);
          }}
          onAdd={() =>
            update((m) => {
              if (!m.planner) return m;
              const next = addBoard(m.planner);
              return { planner: next, screen: { ...m.screen, renameBoardId: next.activeId } };
            })
          }
          onRename={(id, text) => edit((pl) => renameBoard(pl, id, text))}
          onDelete={(id) => {
            setOpen(null);
            dialog({ deleteBoard: id });
          }}
          onReorder={(a, b) => edit((pl) => reorderBoards(pl, a, b))}
          onStyle={(w) => {
            setOpen(null);
            onStyle(w);
          }}
          onClose={() => {
            setRenaming(null);
            setOpen(null);
          }}
        />
      )}
      {open === "tracks" && p && (
        <TracksPopover
          planner={p}
          {...below(tracksBtn.current)}
          onSelect={(gi) => {
            edit((pl) => ({ ...pl, view: { ...pl.view, activeTrack: gi } }));
            setOpen(null);
          }}
          onAdd={() => {
            edit((pl) => addTrack(pl));
            setOpen(null);
          }}
          onRename={(slot, text) => edit((pl) => renameTrack(pl, slot, text))}
          onDelete={(chapterIdx, gi, trackTitle) => {
            setOpen(null);
            dialog({ removeTrack: { chapterIdx, gi, trackTitle } });
          }}
          onReorder={(a, b) => edit((pl) => reorderTracks(pl, a, b))}
          onClose={() => setOpen(null)}
        />
      )}
      {open === "cardView" && p && anchor && (
        <CardViewPopover
          model={model}
          update={update}
          views={props.views}
          box={cardViewBox(anchor, shownTracks(p).length, window.innerWidth)}
          onClose={() => setOpen(null)}
        />
      )}
      {open === "more" && (
        <MorePanelsPopover
          shown={shown}
          onClick={clickPanel}
          onLibrary={(path) => {
            try {
              window.sessionStorage.setItem("atlas-play-wave", "1");
            } catch {
              // The wave simply does not play.
            }
            navigateTo(path);
          }}
          onClose={() => setOpen(null)}
        />
      )}
    </div>
  );
}

/** The toolbar mount of the page, given the operations the route holds. */
export function toolbarMount(extras: ToolbarExtras) {
  return function Toolbar(host: PlannerHostProps) {
    return <PlannerToolbar {...host} {...extras} />;
  };
}
