export * from "./beatSnapshot";
export * from "./snapshotStore";
export * from "./versionOps";
export * from "./versionLabels";
export * from "./reviewedBeat";
