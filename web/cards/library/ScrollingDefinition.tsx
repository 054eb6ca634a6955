"use client";
// A tile's definition in a clipped box: when it overflows, hovering (or holding a finger on it)
// scrolls the text up through the box and leaving scrolls it back.
import { useEffect, useLayoutEffect, useRef, useState } from "react";
import { definitionScroll, type DefinitionPace } from "./definitionScroll";

/** How long a finger rests before the text starts to move; lifting after that is no tap. */
const HOLD_MS = 400;

export function ScrollingDefinition({
  text,
  pace = "panel",
}: {
  text: string;
  /** "panel": the planner's library panel; "page": the library pages, with their fades. */
  pace?: DefinitionPace;
}) {
  const box = useRef<HTMLDivElement>(null);
  const inner = useRef<HTMLDivElement>(null);
  const [overflow, setOverflow] = useState(0);
  const [hover, setHover] = useState(false);
  const hold = useRef<{ timer: ReturnType<typeof setTimeout> | null; held: boolean }>({
    timer: null,
    held: false,
  });
  useLayoutEffect(() => {
    if (box.current && inner.current)
      setOverflow(inner.current.scrollHeight - box.current.clientHeight);
  }, [text]);
  useEffect(() => () => void (hold.current.timer && clearTimeout(hold.current.timer)), []);
  const look = definitionScroll(overflow, hover, pace);

  const cancelHold = () => {
    if (hold.current.timer) clearTimeout(hold.current.timer);
    hold.current.timer = null;
  };
  const touch =
    pace === "page" && look.scrolls
      ? {
          onTouchStart: () => {
            cancelHold();
            hold.current.held = false;
            hold.current.timer = setTimeout(() => {
              hold.current.timer = null;
              hold.current.held = true;
              setHover(true);
            }, HOLD_MS);
          },
          onTouchMove: cancelHold,
          onTouchEnd: (e: React.TouchEvent) => {
            cancelHold();
            if (!hold.current.held) return;
            // A hold is a look at the text, not a tap on the tile.
            e.preventDefault();
            hold.current.held = false;
            setHover(false);
          },
          onClickCapture: (e: React.MouseEvent) => {
            if (hold.current.held) e.stopPropagation();
          },
        }
      : {};

  return (
    <div
      ref={box}
      data-definition=""
      data-overflow={look.scrolls ? Math.round(overflow) : undefined}
      className={look.maskClass}
      onMouseEnter={() => setHover(true)}
      onMouseLeave={() => setHover(false)}
      {...touch}
      style={{
        flex: 1,
        minHeight: 0,
        overflow: "hidden",
        fontSize: 12,
        lineHeight: 1.45,
        opacity: 0.85,
        ...look.boxStyle,
      }}
    >
      <div ref={inner} style={look.textStyle}>
        {text}
      </div>
    </div>
  );
}
