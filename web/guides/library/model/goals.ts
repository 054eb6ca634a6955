/** Writing goals of the stage pages and questions of the area pages; each admits cards whose lens is among its lenses. */
export interface LensGoal {
  label: string;
  emoji: string;
  lenses: string[];
}

export const SCENE_GOALS: Record<string, LensGoal[]> = {
  development: [
    {
      label: "Establish the central question",
      emoji: "❓",
      lenses: ["Structural Forces", "Narrative Architecture"],
    },
    {
      label: "Define character want vs. need",
      emoji: "🎯",
      lenses: ["Character Mind and Body", "Narrative Architecture"],
    },
    {
      label: "Plant seeds for later payoffs",
      emoji: "🌱",
      lenses: ["Narrative Architecture", "Atmosphere and Mood"],
    },
    {
      label: "Build a world they believe in",
      emoji: "🌍",
      lenses: ["Language and Sound", "Atmosphere and Mood"],
    },
    {
      label: "Create the emotional spine",
      emoji: "💗",
      lenses: ["Language and Sound", "Character Mind and Body"],
    },
    {
      label: "Set up cause & effect chains",
      emoji: "🔗",
      lenses: ["Structural Forces", "Character Mind and Body"],
    },
    {
      label: "Establish the core conflict",
      emoji: "⚔️",
      lenses: ["Structural Forces", "Atmosphere and Mood"],
    },
    {
      label: "Ground character in their world",
      emoji: "🏠",
      lenses: ["Character Mind and Body", "Atmosphere and Mood"],
    },
    {
      label: "Establish voice & tone",
      emoji: "🎙️",
      lenses: ["Language and Sound", "Narrative Architecture"],
    },
    {
      label: "Layer theme from the ground up",
      emoji: "🔮",
      lenses: ["Structural Forces", "Language and Sound"],
    },
    {
      label: "Create character contradictions",
      emoji: "🪞",
      lenses: ["Character Mind and Body", "Language and Sound"],
    },
    {
      label: "Build reader investment early",
      emoji: "🪝",
      lenses: ["Narrative Architecture", "Character Mind and Body"],
    },
  ],
  structure: [
    {
      label: "Control what the reader knows",
      emoji: "🗝️",
      lenses: ["Reader Experience", "Structural Forces"],
    },
    {
      label: "Build toward a turning point",
      emoji: "↩️",
      lenses: ["Reader Experience", "Scene Function"],
    },
    {
      label: "Layer plot & scene together",
      emoji: "🧵",
      lenses: ["Structural Forces", "Scene Function"],
    },
    {
      label: "Manage momentum & pacing",
      emoji: "⚡",
      lenses: ["Scene Function", "Reader Experience"],
    },
    {
      label: "Escalate stakes progressively",
      emoji: "📈",
      lenses: ["Structural Forces", "Reader Experience"],
    },
    {
      label: "Connect scenes causally",
      emoji: "🔗",
      lenses: ["Structural Forces", "Scene Function"],
    },
    {
      label: "Manage scene-to-scene flow",
      emoji: "🕸️",
      lenses: ["Scene Function", "Structural Forces"],
    },
    { label: "Plant and pay off", emoji: "🌱", lenses: ["Reader Experience", "Structural Forces"] },
    {
      label: "Create dramatic irony",
      emoji: "🎭",
      lenses: ["Reader Experience", "Scene Function"],
    },
    {
      label: "Build the midpoint pivot",
      emoji: "🔄",
      lenses: ["Structural Forces", "Reader Experience"],
    },
    {
      label: "Construct the revelation sequence",
      emoji: "💡",
      lenses: ["Scene Function", "Structural Forces"],
    },
    {
      label: "Balance action & reflection",
      emoji: "⚖️",
      lenses: ["Scene Function", "Reader Experience"],
    },
  ],
  refining: [
    {
      label: "Sharpen the scene's core conflict",
      emoji: "⚔️",
      lenses: ["Emotional Architecture", "Reader Experience"],
    },
    {
      label: "Deepen character psychology",
      emoji: "🧠",
      lenses: ["Character Mind and Body", "Emotional Architecture"],
    },
    {
      label: "Add subtext & hidden layers",
      emoji: "🌊",
      lenses: ["Emotional Architecture", "Language and Sound"],
    },
    {
      label: "Strengthen emotional beats",
      emoji: "💗",
      lenses: ["Emotional Architecture", "Atmosphere and Mood"],
    },
    {
      label: "Fix dialogue that feels flat",
      emoji: "💬",
      lenses: ["Language and Sound", "Character Mind and Body"],
    },
    {
      label: "Improve scene transitions",
      emoji: "🔀",
      lenses: ["Reader Experience", "Language and Sound"],
    },
    {
      label: "Make the ending land harder",
      emoji: "🎯",
      lenses: ["Reader Experience", "Atmosphere and Mood"],
    },
    {
      label: "Add layers of meaning",
      emoji: "🔮",
      lenses: ["Atmosphere and Mood", "Language and Sound"],
    },
    {
      label: "Deepen relationship dynamics",
      emoji: "🤝",
      lenses: ["Reader Experience", "Character Mind and Body"],
    },
    {
      label: "Build more complex motivations",
      emoji: "🌀",
      lenses: ["Atmosphere and Mood", "Character Mind and Body"],
    },
    {
      label: "Weave internal & external conflict",
      emoji: "⚡",
      lenses: ["Emotional Architecture", "Character Mind and Body"],
    },
    {
      label: "Tighten the scene's focus",
      emoji: "🔍",
      lenses: ["Reader Experience", "Atmosphere and Mood"],
    },
  ],
  polishing: [
    {
      label: "Improve prose rhythm & sound",
      emoji: "🎵",
      lenses: ["Language and Sound", "Structural Forces"],
    },
    {
      label: "Strengthen narrative voice",
      emoji: "🎙️",
      lenses: ["Language and Sound", "Reader Experience"],
    },
    {
      label: "Make every line earn its place",
      emoji: "🌫️",
      lenses: ["Structural Forces", "Reader Experience"],
    },
    {
      label: "Tighten language, cut the noise",
      emoji: "✂️",
      lenses: ["Language and Sound", "Reader Experience"],
    },
    {
      label: "Add precise sensory detail",
      emoji: "👁️",
      lenses: ["Structural Forces", "Reader Experience"],
    },
    {
      label: "Refine tone consistency",
      emoji: "🎨",
      lenses: ["Language and Sound", "Structural Forces"],
    },
    {
      label: "Sharpen metaphor & imagery",
      emoji: "🖼️",
      lenses: ["Structural Forces", "Reader Experience"],
    },
    {
      label: "Make dialogue sing",
      emoji: "💬",
      lenses: ["Language and Sound", "Structural Forces"],
    },
    {
      label: "Polish the opening lines",
      emoji: "✨",
      lenses: ["Reader Experience", "Structural Forces"],
    },
    {
      label: "Create emotional resonance in prose",
      emoji: "💗",
      lenses: ["Language and Sound", "Reader Experience"],
    },
    {
      label: "Build sonic texture",
      emoji: "🔊",
      lenses: ["Language and Sound", "Structural Forces"],
    },
    {
      label: "Find the exact right word",
      emoji: "🔎",
      lenses: ["Reader Experience", "Language and Sound"],
    },
  ],
};

export const SEA_QUESTIONS: Record<string, LensGoal[]> = {
  surface: [
    {
      label: "What makes people need to dominate?",
      emoji: "👑",
      lenses: ["Power", "Social Mechanics"],
    },
    { label: "What makes people need to be liked?", emoji: "🪞", lenses: ["Social Mechanics"] },
    { label: "What makes people unable to leave?", emoji: "🔗", lenses: ["Attachment"] },
    {
      label: "What makes people perform rather than act?",
      emoji: "🎭",
      lenses: ["Social Mechanics", "Power"],
    },
    { label: "What makes people fight to belong?", emoji: "🫂", lenses: ["Social Mechanics"] },
    { label: "What makes people afraid of being replaced?", emoji: "🧲", lenses: ["Attachment"] },
  ],
  current: [
    { label: "What makes people believe things they shouldn't?", emoji: "🌀", lenses: ["Belief"] },
    { label: "What makes people hide who they are?", emoji: "🎭", lenses: ["The Self"] },
    {
      label: "What makes people resist the truth about themselves?",
      emoji: "🔒",
      lenses: ["The Self", "Belief"],
    },
    {
      label: "What makes people act against their own values?",
      emoji: "⚡",
      lenses: ["The Self", "Belief"],
    },
    {
      label: "What makes people chase an impossible version of themselves?",
      emoji: "👻",
      lenses: ["The Self"],
    },
    {
      label: "What makes people unable to feel what they should feel?",
      emoji: "🧊",
      lenses: ["Emotional Architecture"],
    },
  ],
  depths: [
    { label: "What makes people lie and hide?", emoji: "🕶️", lenses: ["Deception"] },
    { label: "What makes people repeat patterns that hurt them?", emoji: "🔁", lenses: ["Trauma"] },
    {
      label: "What makes people unable to let go of the past?",
      emoji: "⚓",
      lenses: ["Loss and Transformation"],
    },
    { label: "What makes people afraid without knowing why?", emoji: "💥", lenses: ["Trauma"] },
    { label: "What makes people protect secrets at any cost?", emoji: "🔒", lenses: ["Deception"] },
  ],
  abyss: [
    {
      label: "What makes people do terrible things for good reasons?",
      emoji: "⚖️",
      lenses: ["Moral Psychology"],
    },
    { label: "What makes people push and provoke?", emoji: "🔥", lenses: ["Drive"] },
    {
      label: "What makes people cross lines they swore they wouldn't?",
      emoji: "🌀",
      lenses: ["Moral Psychology", "Drive"],
    },
    {
      label: "What makes people sacrifice everything?",
      emoji: "⚡",
      lenses: ["Drive", "Moral Psychology"],
    },
    {
      label: "What makes people lose faith in meaning itself?",
      emoji: "❓",
      lenses: ["Philosophical Frameworks"],
    },
  ],
};
