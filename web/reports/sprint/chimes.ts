// The sprint timer's chimes: short oscillator tones through one shared audio context. Without
// audio the timer runs silently.
let shared: AudioContext | null | undefined;

export function getSharedAudioContext(): AudioContext | null {
  if (shared === undefined) {
    try {
      const Ctor =
        globalThis.AudioContext ??
        (globalThis as unknown as { webkitAudioContext?: typeof AudioContext }).webkitAudioContext;
      shared = Ctor ? new Ctor() : null;
    } catch {
      shared = null;
    }
  }
  if (shared?.state === "suspended") void shared.resume().catch(() => {});
  return shared ?? null;
}

/** Forgets the shared context (tests start each case without one). */
export function resetSharedAudioContext(): void {
  shared = undefined;
}

interface Tone {
  freq: number;
  at: number;
  type?: OscillatorType;
  /** Shapes the gain and returns when the tone stops, relative to its start. */
  envelope(g: AudioParam, t: number): number;
}

function play(tones: Tone[]): void {
  const ctx = getSharedAudioContext();
  if (!ctx) return;
  try {
    const t0 = ctx.currentTime;
    for (const tone of tones) {
      const osc = ctx.createOscillator();
      const gain = ctx.createGain();
      if (tone.type) osc.type = tone.type;
      osc.frequency.value = tone.freq;
      osc.connect(gain);
      gain.connect(ctx.destination);
      const t = t0 + tone.at;
      const stopAt = tone.envelope(gain.gain, t);
      osc.start(t);
      osc.stop(t + stopAt);
    }
  } catch {
    // A context that refuses a tone leaves the timer silent.
  }
}

const click = (g: AudioParam, t: number) => {
  g.setValueAtTime(0.22, t);
  g.exponentialRampToValueAtTime(0.001, t + 0.07);
  return 0.08;
};

const bell = (g: AudioParam, t: number) => {
  g.setValueAtTime(0, t);
  g.linearRampToValueAtTime(0.14, t + 0.012);
  g.exponentialRampToValueAtTime(0.001, t + 0.26);
  return 0.28;
};

const ring = (peak: number, length: number) => (g: AudioParam, t: number) => {
  g.setValueAtTime(0, t);
  g.linearRampToValueAtTime(peak, t + 0.008);
  g.exponentialRampToValueAtTime(0.001, t + length);
  return length;
};

export const playStartChime = () =>
  play([0, 0.18, 0.36].map((at) => ({ freq: 1100, at, envelope: click })));

export const playEndChime = () =>
  play([0, 0.38, 0.76, 1.14].map((at) => ({ freq: 660, at, type: "sine", envelope: bell })));

export const playGoalChime = () =>
  play([
    { freq: 1047, at: 0, type: "sine", envelope: ring(0.45, 1.8) },
    { freq: 2094, at: 0, type: "sine", envelope: ring(0.12, 0.9) },
  ]);
