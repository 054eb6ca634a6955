// "Add to Orphan Scenes", then "Added to Orphan Scenes ×n" beside "Add another".
import { useState } from "react";
import { BTN } from "./matrixProps";

export function OrphanButton({ onAdd }: { onAdd: () => void }) {
  const [count, setCount] = useState(0);
  const add = () => {
    onAdd();
    setCount((c) => c + 1);
  };
  if (!count)
    return (
      <button type="button" style={BTN} onClick={add}>
        Add to Orphan Scenes
      </button>
    );
  return (
    <>
      <span style={{ color: "#22c55e", fontSize: 12 }}>
        Added to Orphan Scenes{count > 1 ? ` ×${count}` : ""}
      </span>
      <button type="button" style={BTN} onClick={add}>
        Add another
      </button>
    </>
  );
}
