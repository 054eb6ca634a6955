// Writing problems of the Clinic: each names the categories whose techniques
// treat it and a few techniques that help directly.
export const CLINIC = [
  {
    group: "Openings and Hooks",
    problems: [
      {
        title: "My opening is slow",
        description:
          "The first pages set up the world and the characters, but nothing pulls the reader forward. Readers say it takes fifty pages to get going.",
        categories: ["Reader Psychology / Perception", "Narrative Energy"],
        techniques: [25, 286, 543, 202],
      },
      {
        title: "Readers don't know what the story is about",
        description:
          "By the end of the first act, readers cannot say what the protagonist wants or what question the book is asking.",
        categories: ["Plot Mechanics", "Stakes Design"],
        techniques: [17, 2, 349],
      },
      {
        title: "My first chapter is all backstory",
        description:
          "The opening explains the character's past before the reader has a reason to care about it.",
        categories: ["Information Management", "Time Manipulation"],
        techniques: [412, 413, 52],
      },
      {
        title: "The prologue isn't working",
        description:
          "Readers skip the prologue, or it gives away too much, or it feels disconnected from the story that follows.",
        categories: ["Narrative Framing", "Foreshadowing and Revelation"],
        techniques: [68, 53],
      },
      {
        title: "My protagonist doesn't grab readers",
        description:
          "Readers find the main character flat or unlikeable in the opening pages and are slow to invest in them.",
        categories: ["Character Formation"],
        techniques: [364, 302, 308],
      },
    ],
  },
  {
    group: "Structure and Plot",
    problems: [
      {
        title: "My middle sags",
        description:
          "After a strong opening the story loses momentum; the middle act feels like waiting for the ending.",
        categories: ["Plot Mechanics", "Pacing Control"],
        techniques: [7, 13, 345],
      },
      {
        title: "Events feel random",
        description:
          "Things happen one after another but not because of one another. The plot reads like a list.",
        categories: ["Plot Mechanics", "Revelation and Logic"],
        techniques: [1, 28],
      },
      {
        title: "The climax falls flat",
        description:
          "Everything builds toward the ending, but the climax feels small, quick or inevitable in the wrong way.",
        categories: ["Conflict Systems", "Plot Mechanics"],
        techniques: [19, 23, 260],
      },
      {
        title: "My twist feels cheap",
        description: "Readers either guessed the twist early or felt it came from nowhere.",
        categories: ["Revelation and Logic", "Foreshadowing and Revelation"],
        techniques: [32, 355],
      },
      {
        title: "Subplots feel disconnected",
        description:
          "Secondary storylines take up space but never affect the main plot or its meaning.",
        categories: ["Theme Integration", "Plot Mechanics"],
        techniques: [11, 101],
      },
      {
        title: "The ending feels rushed",
        description:
          "The climax arrives and the book ends a page later; readers feel the resolution was skipped.",
        categories: ["Foreshadowing and Revelation", "Pacing Control"],
        techniques: [26, 345, 69],
      },
    ],
  },
  {
    group: "Tension and Suspense",
    problems: [
      {
        title: "Nothing feels at stake",
        description:
          "Readers follow the plot but do not worry about the outcome, even when the danger is supposedly high.",
        categories: ["Stakes Design"],
        techniques: [9, 313],
      },
      {
        title: "My thriller isn't thrilling",
        description:
          "The premise promises suspense but scenes resolve too quickly and the reader never holds their breath.",
        categories: ["Tension and Suspense", "Dramatic Irony and Knowledge"],
        techniques: [9, 292],
      },
      {
        title: "Readers guess the mystery too early",
        description:
          "The solution is obvious halfway through, so the investigation feels like a formality.",
        categories: ["Mystery and Obfuscation", "Revelation and Logic"],
        techniques: [36, 44],
      },
      {
        title: "The reader knows too much, too soon",
        description: "Exposition gives away what the reader should have been curious about.",
        categories: ["Information Management", "Mystery and Obfuscation"],
        techniques: [415],
      },
      {
        title: "Action scenes are confusing",
        description:
          "In fights and chases readers lose track of who is where and what is happening.",
        categories: ["Scene Energy", "Sensory Immersion"],
        techniques: [229],
      },
    ],
  },
  {
    group: "Character",
    problems: [
      {
        title: "My protagonist is passive",
        description:
          "Things happen to the main character, who reacts rather than acts; others drive the story.",
        categories: ["Character Formation", "Plot Mechanics"],
        techniques: [369, 21],
      },
      {
        title: "My villain is flat",
        description: "The antagonist is evil for its own sake, with no coherent goal or reasoning.",
        categories: ["Conflict Systems", "Power Dynamics"],
        techniques: [246, 47, 22],
      },
      {
        title: "Characters all sound the same",
        description: "Cover the dialogue tags and readers cannot tell who is speaking.",
        categories: ["Dialogue Craft", "Voice and Style"],
        techniques: [546, 372],
      },
      {
        title: "The character arc doesn't convince",
        description:
          "The protagonist changes at the end, but readers don't believe the change was earned.",
        categories: ["Character Psychology", "Character Formation"],
        techniques: [377, 108],
      },
      {
        title: "Motivations feel thin",
        description:
          "Readers ask why characters do what they do, and the answer is that the plot needed it.",
        categories: ["Character Psychology", "Psychological / Internal"],
        techniques: [43, 391],
      },
      {
        title: "I can't show what my character feels",
        description: "Emotions are named in the narration rather than felt by the reader.",
        categories: ["Emotional Beats", "Sensory Immersion"],
        techniques: [641, 565],
      },
    ],
  },
  {
    group: "Relationships and Emotion",
    problems: [
      {
        title: "The romance has no spark",
        description:
          "The couple get together, but readers feel no longing or tension along the way.",
        categories: ["Intimacy Mechanics", "Relationship Dynamics"],
        techniques: [170, 427, 429],
      },
      {
        title: "The big emotional scene doesn't land",
        description:
          "A death, a reunion or a confession that should devastate readers leaves them cold.",
        categories: ["Emotional Beats", "Emotional Flow Design"],
        techniques: [179, 197],
      },
      {
        title: "Every scene has the same emotional note",
        description: "The book is relentlessly grim, or relentlessly light, and readers grow numb.",
        categories: ["Emotional Flow Design", "Tone and Mood"],
        techniques: [192, 670],
      },
      {
        title: "Family scenes feel static",
        description: "Relatives talk at length, but their relationships never shift or surprise.",
        categories: ["Interaction Dynamics", "Relationship Dynamics"],
        techniques: [443, 184],
      },
    ],
  },
  {
    group: "Dialogue and Voice",
    problems: [
      {
        title: "My dialogue is on the nose",
        description: "Characters say exactly what they think and feel, so scenes have no subtext.",
        categories: ["Dialogue Craft"],
        techniques: [544, 548, 549],
      },
      {
        title: "Dialogue is full of exposition",
        description:
          "Characters tell each other things they both already know so the reader can learn them.",
        categories: ["Dialogue Craft", "Information Management"],
        techniques: [558, 411],
      },
      {
        title: "My narrative voice is bland",
        description: "The prose is correct but could have been written by anyone.",
        categories: ["Voice and Style", "Narrative Authority"],
        techniques: [531, 533],
      },
      {
        title: "My comic scenes aren't funny",
        description: "The situations are funny in outline but the jokes fall flat on the page.",
        categories: ["Humour Techniques"],
        techniques: [610, 614],
      },
    ],
  },
  {
    group: "Prose and Polish",
    problems: [
      {
        title: "My prose is wordy",
        description:
          "Sentences are padded with filler, qualifiers and repetition; pages feel slow to read.",
        categories: ["Prose and Language", "Story Rhythm"],
        techniques: [563, 567],
      },
      {
        title: "Descriptions are flat",
        description:
          "Settings and people are described accurately but readers cannot see, hear or feel them.",
        categories: ["Sensory Immersion", "Metaphor Craft"],
        techniques: [562, 687],
      },
      {
        title: "The prose rhythm is monotonous",
        description: "Every sentence is the same length and shape, and reading aloud is a drone.",
        categories: ["Story Rhythm", "Pattern and Echo"],
        techniques: [576],
      },
      {
        title: "The setting doesn't feel real",
        description: "The world or place is described in lumps of exposition, or barely at all.",
        categories: ["Worldbuilding Delivery", "Atmosphere"],
        techniques: [81, 509],
      },
      {
        title: "The book has no deeper meaning",
        description: "The plot works, but readers finish without a sense of what it was about.",
        categories: ["Theme Integration", "Symbolism", "Thematic Engine"],
        techniques: [150, 515],
      },
    ],
  },
];
