"use client";
import { useSearchParams } from "next/navigation";
import { LibraryTopBar } from "../frame/LibraryTopBar";
import { ClinicList } from "./ClinicList";
import { Prescription } from "./Prescription";

export function ClinicScreen() {
  const problem = useSearchParams()?.get("problem");
  return (
    <main className="route-shell" data-route="/clinic">
      <LibraryTopBar />
      {problem ? <Prescription slug={problem} /> : <ClinicList />}
    </main>
  );
}
