import { afterEach, expect, it } from "vitest";
import { act, cleanup, render, screen } from "@testing-library/react";
import { lazyPart } from "./lazyPart";

afterEach(cleanup);

function deferred<T>() {
  let resolve!: (v: T) => void;
  let reject!: (e: unknown) => void;
  const promise = new Promise<T>((res, rej) => ((resolve = res), (reject = rej)));
  return { promise, resolve, reject };
}

const Greeting = ({ name }: { name: string }) => <p>Hello, {name}</p>;

it("draws nothing until the code comes, then the part with its props; once here, at once", async () => {
  const code = deferred<typeof Greeting>();
  let loads = 0;
  const Part = lazyPart(() => (loads++, code.promise));
  const first = render(<Part name="Ada" />);
  expect(first.container.innerHTML).toBe("");
  await act(async () => code.resolve(Greeting));
  expect(screen.getByText("Hello, Ada")).toBeTruthy();
  first.unmount();

  // Drawn again after its code came: in the same render, with no second load.
  render(<Part name="Grace" />);
  expect(screen.getByText("Hello, Grace")).toBeTruthy();
  expect(loads).toBe(1);
});

it("a preload fetches the code once, and a failed load is tried again at the next drawing", async () => {
  const attempts = [deferred<typeof Greeting>(), deferred<typeof Greeting>()];
  let n = 0;
  const Part = lazyPart(() => attempts[n++].promise);
  expect(Part.preload()).toBe(Part.preload());
  const failed = render(<Part name="Ada" />);
  await act(async () => attempts[0].reject(new Error("gone")));
  expect(failed.container.innerHTML).toBe("");
  failed.unmount();

  render(<Part name="Ada" />);
  await act(async () => attempts[1].resolve(Greeting));
  expect(screen.getByText("Hello, Ada")).toBeTruthy();
  expect(n).toBe(2);
});
