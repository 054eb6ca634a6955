export * from "./beatWriterRequest";
export * from "./BeatWriterContext";
export { BeatWriter, type BeatWriterProps, type SprintContextLike } from "./BeatWriter";
export { flushOpenBeatWriters } from "./flushRegistry";
export { activeWritingSession, CADENCE_BUCKETS_MS } from "./writingSession";
