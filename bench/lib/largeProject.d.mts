// Types of the generated large project, for the web tests that check the save of it.
export const BOARDS: number;
export const SCENES_PER_BOARD: number;
export const BEATS_PER_SCENE: number;
export function largeProjectText(): string;
export function largeProjectWords(): number;
