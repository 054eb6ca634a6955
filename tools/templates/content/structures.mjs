// The whole-story structures. Each beat is "beat | speed | wave | description": speed A
// (Acceleration), D (Deceleration) or S (Static); wave 0 is the height of tension, 1 calm.

export const STRUCTURES = [
  {
    name: "Three-Act Structure",
    acts: [
      [4, 8],
      ["Act I", "Act II", "Act III"],
    ],
    description:
      "The classic shape of setup, confrontation and resolution. Two turning points divide the story into a beginning, a long middle and an end.",
    beats: `
Opening Image | D | 1 | A picture of the protagonist's world and problem before the story begins to move.
Inciting Incident | A | 0 | The event that upsets the balance of the protagonist's life and sets the story going.
Rising Action | S | 0.5 | The protagonist reacts to the new situation; allies, enemies and stakes come into view.
Plot Point I | A | 0 | A decision or event that locks the protagonist into the central conflict.
Complication | S | 0.5 | Obstacles multiply and the first plan proves harder than it looked.
Midpoint | A | 0 | A reversal or revelation that changes the protagonist's understanding of the goal.
Raising Stakes | S | 0.5 | The cost of failure grows and the opposition presses harder.
Plot Point II | A | 0 | A second turning point, often a defeat, that sends the story into its final movement.
Crisis | D | 0 | The protagonist faces the hardest choice of the story.
Climax | A | 0 | The decisive confrontation where the central conflict is settled.
Falling Action | D | 0.5 | The immediate consequences of the climax play out.
Resolution | D | 1 | A new balance; the closing picture shows how the world and the protagonist have changed.`,
  },
  {
    name: "Four-Act Structure",
    acts: [
      [3, 6, 9],
      ["Act I", "Act II", "Act III", "Act IV"],
    ],
    description:
      "The long middle split in two around a midpoint crisis. Each act ends on a turn that raises the stakes.",
    beats: `
Setup | D | 0.9 | The protagonist's world, want and flaw are established.
Disturbance | A | 0.5 | Something disrupts the normal order and demands a response.
First Turn | A | 0.3 | The protagonist commits to a goal and steps into the conflict.
Reaction | S | 0.6 | The protagonist struggles to understand the new situation and reacts rather than acts.
Pressure | A | 0.4 | The opposition tightens and early attempts fall short.
Midpoint Crisis | A | 0.1 | A revelation or reversal turns the protagonist from reacting to acting.
Attack | A | 0.3 | The protagonist takes the fight to the opposition with a new plan.
Setback | D | 0.2 | The plan fails or costs more than expected.
Dark Turn | D | 0.05 | All seems lost; the protagonist must find a new way.
Final Push | A | 0.15 | Armed with what they have learned, the protagonist drives toward the end.
Climax | A | 0 | The conflict is decided in one last confrontation.
Aftermath | D | 0.9 | The new world after the story, and what it cost.`,
  },
  {
    name: "Five-Act Pyramid",
    acts: [
      [2, 4, 7, 9],
      ["Exposition", "Rising Action", "Climax", "Falling Action", "Dénouement"],
    ],
    description:
      "The dramatic pyramid of the five-act stage play: a rise to a central climax and a fall to the close.",
    beats: `
Introduction | D | 1 | The setting, the principal characters and the situation are laid out.
Exciting Force | A | 0.7 | An event sets the conflict in motion.
Complication | A | 0.55 | Forces gather and the conflict deepens.
Mounting Tension | A | 0.35 | The struggle intensifies as the protagonist pushes toward the summit.
Turning Point | A | 0.1 | The protagonist's fortunes change direction.
Climax | S | 0 | The highest point of tension, from which there is no going back.
Tragic Force | D | 0.2 | The consequences of the turning point begin to close in.
Reversal | D | 0.35 | What was gained begins to slip away, or what was lost returns.
Final Suspense | A | 0.25 | A last hope or delay before the end is sealed.
Catastrophe or Resolution | D | 0.95 | The story's fate is settled, in ruin or in peace.`,
  },
  {
    name: "Fifteen-Beat Structure",
    acts: [
      [5, 12],
      ["Act One", "Act Two", "Act Three"],
    ],
    description:
      "A fifteen-beat outline built for tight, commercial pacing. Each beat falls at a proportional place in the story.",
    beats: `
Opening Image | D | 1 | A snapshot of the protagonist's life before the change, the before of the story.
Theme Stated | S | 0.9 | Someone states, often in passing, what the story will be about.
Set-Up | S | 0.8 | The protagonist's world, flaws and the things that need fixing.
Catalyst | A | 0.3 | The life-changing event that knocks the protagonist off course.
Debate | D | 0.6 | The protagonist hesitates and asks whether to go.
Break into Two | A | 0.4 | The protagonist chooses to act and enters a new world.
B Story | S | 0.7 | A second story, often a relationship, that carries the theme.
Fun and Games | S | 0.5 | The promise of the premise: the protagonist explores the new world.
Midpoint | A | 0.1 | A false victory or false defeat raises the stakes.
Bad Guys Close In | A | 0.25 | Doubt, jealousy and the opposition press in from all sides.
All Is Lost | D | 0.05 | The lowest point; something or someone is lost.
Dark Night of the Soul | D | 0.3 | The protagonist wallows and then finds the lesson.
Break into Three | A | 0.35 | The answer is found; the A and B stories meet.
Finale | A | 0 | The protagonist applies the lesson and defeats the problem.
Final Image | D | 1 | The mirror of the opening image, showing how much has changed.`,
  },
  {
    name: "Hero's Journey (12 Stages)",
    acts: [
      [4, 9],
      ["Departure", "Initiation", "Return"],
    ],
    description:
      "The mythic cycle of departure, initiation and return. The hero leaves the known world, is tested and comes back changed.",
    beats: `
Ordinary World | D | 1 | The hero at home, with the lack or longing that the journey will answer.
Call to Adventure | A | 0.55 | A challenge or message invites the hero into the unknown.
Refusal of the Call | D | 0.7 | Fear or duty makes the hero hesitate.
Meeting the Mentor | S | 0.75 | A guide offers advice, training or a gift.
Crossing the Threshold | A | 0.4 | The hero commits and enters the special world.
Tests, Allies, Enemies | S | 0.5 | The hero learns the rules of the new world and who can be trusted.
Approach | A | 0.35 | The hero prepares for the central ordeal.
The Ordeal | A | 0 | The hero faces death, literal or symbolic, and survives.
Reward | D | 0.6 | The hero takes the prize won in the ordeal.
The Road Back | A | 0.3 | The hero turns for home, pursued by the consequences.
Resurrection | A | 0.05 | A final test in which the hero is purified and transformed.
Return with the Elixir | D | 1 | The hero comes home bearing something that heals the world.`,
  },
  {
    name: "Story Circle",
    acts: [[4], ["Into the Unknown", "Back to Normal"]],
    description:
      "An eight-step circle of need, change and return. A character goes out to get what they want and comes back changed by it.",
    beats: `
You (comfort): A character in a zone of comfort | D | 1 | Establish the character at rest in a familiar world.
Need: But they want something | S | 0.8 | A desire or lack makes the comfort incomplete.
Go (cross): They enter an unfamiliar situation | A | 0.5 | The character crosses into a world that works by other rules.
Search: They adapt to it | S | 0.4 | Trials on the road; the character changes to survive.
Find: They get what they wanted | A | 0.25 | The goal is reached, often not as imagined.
Take (pay): They pay a heavy price for it | A | 0 | The cost of getting what they wanted falls due.
Return: They go back to where they started | D | 0.5 | The character heads home with what they have found.
Change: Having changed | D | 1 | The familiar world is seen with new eyes.`,
  },
  {
    name: "Seven-Point Story Structure",
    acts: [
      [3, 5],
      ["Setup", "Confrontation", "Resolution"],
    ],
    description:
      "Seven points planned backwards from the ending. The resolution is the mirror of the hook, and the midpoint swings the character from reaction to action.",
    beats: `
Hook | D | 0.9 | The starting state, the opposite of where the character will end.
Plot Turn 1 | A | 0.5 | The call to adventure moves the character from the hook toward the midpoint.
Pinch 1 | A | 0.3 | Pressure from the antagonist forces the character to act.
Midpoint | A | 0.2 | The character moves from reaction to action.
Pinch 2 | A | 0.05 | More pressure; the plan fails and the character is left alone.
Plot Turn 2 | A | 0.15 | The character gets the last piece needed to win.
Resolution | D | 1 | The climax plays out and the character reaches the end state.`,
  },
  {
    name: "Crisis Curve",
    acts: [
      [1, 8],
      ["Opening Crisis", "Rising Action", "Climax & Resolution"],
    ],
    description:
      "A story that opens in crisis and climbs through mounting tension. There is no long setup: the reader is thrown into trouble from the first page.",
    beats: `
Opening Crisis | A | 0.2 | The story begins inside a problem already under way.
Backfill | D | 0.6 | Only as much background as the reader needs to follow the crisis.
First Attempt | A | 0.45 | The protagonist tries the obvious way out.
Complication | A | 0.35 | The attempt makes matters worse.
Second Attempt | A | 0.3 | A bolder effort with more at stake.
Reversal | A | 0.2 | An unexpected turn changes what the protagonist thought they knew.
Mounting Pressure | A | 0.1 | Time, enemies and doubts close in.
Breaking Point | D | 0.05 | Everything comes down to one last chance.
Climax | A | 0 | The crisis is met head on and settled.
Resolution | D | 0.95 | The aftermath, and the new order after the crisis.`,
  },
  {
    name: "Kishōtenketsu",
    acts: [
      [2, 4, 6],
      ["Ki", "Shō", "Ten", "Ketsu"],
    ],
    description:
      "A four-part structure built on contrast rather than conflict. An introduction and its development are upset by an unexpected twist, and the ending reconciles them.",
    beats: `
Introduction: Meet the characters and their world | D | 1 | The characters and their world are introduced calmly.
Situation: Show the ordinary pattern | S | 0.9 | The shape of daily life, in enough detail to be surprised by later.
Development: Follow the thread | S | 0.8 | The situation develops without a central conflict.
Deepening: Add texture and connection | S | 0.75 | Relationships and details deepen the reader's sense of the world.
Twist: Bring in the unexpected | A | 0.3 | An element from outside changes how everything is seen.
Contrast: Let the two sit side by side | S | 0.4 | The twist and the original situation are held against each other.
Reconciliation: Draw them together | D | 0.7 | A connection between the two appears.
Conclusion: Show the new harmony | D | 1 | The whole is seen anew, changed by the twist.`,
  },
  {
    name: "Tragedy Arc",
    acts: [
      [3, 7],
      ["Rise", "Unravelling", "Fall"],
    ],
    description:
      "The rise and fall of a protagonist undone by a flaw. The story climbs to a height of fortune before the fall becomes certain.",
    beats: `
Promise: The protagonist shows greatness | D | 0.9 | A figure of strength, talent or virtue, with a hidden flaw.
Ambition: A desire takes hold | S | 0.7 | The protagonist wants more than they have.
The Fatal Choice: A step that cannot be undone | A | 0.45 | The flaw drives a decision that sets the tragedy in motion.
Height of Fortune: The choice seems to pay off | S | 0.6 | Success, for a time, hides the cost.
First Cracks: Consequences surface | A | 0.4 | Small signs of the coming fall are ignored.
Isolation: Allies fall away | D | 0.3 | The protagonist drives away those who could save them.
Point of No Return: The fall is certain | A | 0.1 | A last chance to turn back is refused.
Catastrophe: Everything collapses | A | 0 | The flaw destroys what the protagonist built.
Recognition: Too late, they see the truth | D | 0.3 | The protagonist understands their own part in the ruin.
Aftermath: The world after the fall | D | 0.85 | Those left behind take the measure of the loss.`,
  },
  {
    name: "Comedy Arc",
    acts: [
      [3, 7],
      ["Disruption", "Escalation", "Resolution"],
    ],
    description:
      "A comic shape that tangles order into chaos and unties it into a happy ending. Misunderstandings pile up until the truth sets everything right.",
    beats: `
Order: Life as usual | D | 1 | A stable world with its own foibles and rules.
The Disruption: Something goes awry | A | 0.6 | A mistake, arrival or scheme upsets the order.
The Scheme: Someone tries to fix it | S | 0.55 | A plan to put things right sets the farce in motion.
Complications: Errors multiply | A | 0.45 | Each fix leads to a new misunderstanding.
Mistaken Assumptions: Everyone is wrong about something | S | 0.4 | Characters act on false beliefs about one another.
Escalation: The chaos grows | A | 0.25 | The tangle reaches more people and higher stakes.
Everything Collapses: The worst possible moment | A | 0.05 | All the lies and errors come to a head at once.
Unmasking: The truth comes out | A | 0.3 | The misunderstandings are untangled.
Reconciliation: Bonds are repaired | D | 0.7 | Apologies, forgiveness and new understanding.
Celebration: A new order | D | 1 | The story ends in a gathering that restores harmony.`,
  },
  {
    name: "Mystery Structure",
    acts: [
      [3, 7],
      ["Crime", "Investigation", "Resolution"],
    ],
    description:
      "The shape of a whodunit, from the crime through the investigation to the reveal. Clues and red herrings are laid so the solution is fair and surprising.",
    beats: `
The Crime: Something terrible happens | A | 0.3 | A crime or puzzle that demands an answer.
The Investigator: Someone takes the case | S | 0.6 | The detective and their reasons for caring are introduced.
First Clues: The scene gives up its secrets | S | 0.55 | Evidence and witnesses point several ways.
Suspects: The circle is drawn | S | 0.5 | Everyone with motive and opportunity comes into view.
Red Herring: A false trail | A | 0.4 | A plausible solution turns out to be wrong.
Second Crime: The danger grows | A | 0.15 | Another crime raises the stakes and narrows the field.
Breakthrough: The key clue | A | 0.2 | A detail seen anew changes the picture.
Confrontation: The truth is pressed | A | 0 | The investigator confronts the culprit.
The Reveal: How it was done | D | 0.3 | The solution is explained and every clue falls into place.
Restoration: Order returns | D | 0.9 | Justice, or its absence, and the toll on those involved.`,
  },
  {
    name: "Romance Arc",
    acts: [
      [3, 7],
      ["Meet", "Resistance", "Union"],
    ],
    description:
      "The course of a love story from meeting to commitment. Attraction grows against resistance until the lovers choose each other.",
    beats: `
Two Lives: Before they meet | D | 1 | Each lover's life and what is missing from it.
The Meeting: Sparks fly | A | 0.6 | The first encounter, charged with attraction or friction.
Reasons to Resist: What keeps them apart | S | 0.55 | Obstacles inside and outside the lovers are established.
Growing Closer: Time together | S | 0.5 | Shared moments wear down their defences.
Deepening: Intimacy | S | 0.45 | They let each other see who they truly are.
Doubt: Fears return | A | 0.3 | Old wounds or outside pressure cast a shadow.
The Break: They part | A | 0.05 | A crisis drives the lovers apart.
Realisation: What they have lost | D | 0.3 | Each understands what the other means to them.
Grand Gesture: Fighting for love | A | 0.15 | One risks everything to win the other back.
Together: Commitment | D | 1 | The lovers choose each other for good.`,
  },
  {
    name: "Thriller Escalation Arc",
    acts: [
      [3, 7],
      ["Threat", "Chase", "Climax"],
    ],
    description:
      "A thriller's relentless climb in danger. The threat appears, the hunt begins and every turn tightens the clock.",
    beats: `
Normal Stakes: Life before the threat | D | 0.85 | The protagonist's world and what they stand to lose.
The Threat: Danger appears | A | 0.3 | A threat emerges that only the protagonist takes seriously.
Committing: No turning back | A | 0.35 | The protagonist takes on the threat.
The Hunt: Pursuit begins | A | 0.25 | The protagonist chases or is chased.
Twist: Nothing is as it seemed | A | 0.2 | A revelation changes who the enemy is.
Tightening: The clock runs down | A | 0.1 | Time and options shrink.
Cornered: The protagonist is trapped | D | 0.05 | The enemy seems to have won.
Escape: A way out | A | 0.1 | Ingenuity or sacrifice breaks the trap.
Showdown: Face to face | A | 0 | The final confrontation with the threat.
Safe Again: The cost counted | D | 0.9 | The danger is over, but the protagonist is changed.`,
  },
  {
    name: "Horror Descent Structure",
    acts: [
      [3, 7],
      ["Normal", "Intrusion", "Confrontation"],
    ],
    description:
      "A slow descent from safety into terror. The normal world is invaded, denial gives way to dread and the survivors face the horror at last.",
    beats: `
Safe World: Comfort before the fall | D | 1 | A familiar place whose safety will be taken away.
First Sign: Something is wrong | S | 0.7 | A small, unsettling detail.
Denial: It must be nothing | S | 0.6 | The characters explain the signs away.
Intrusion: The horror shows itself | A | 0.3 | The threat makes itself undeniable.
Isolation: Cut off from help | A | 0.25 | Escape routes and allies disappear.
Investigation: Learning the rules | S | 0.35 | The characters learn what they are facing.
Descent: Losses mount | A | 0.1 | The horror takes its victims one by one.
Final Stand: Nowhere left to run | A | 0 | The survivors confront the horror.
Escape or Defeat: The outcome | A | 0.15 | Someone gets out, or no one does.
Lingering Dread: It is not over | D | 0.5 | An ending that leaves a trace of the horror behind.`,
  },
  {
    name: "In Medias Res",
    acts: [
      [3, 7],
      ["Crisis", "Background", "Resolution"],
    ],
    description:
      "A story that begins in the middle of the action and fills in the past as it goes. The opening crisis is understood only once the background is known.",
    beats: `
In the Thick of It: Open on the crisis | A | 0.1 | The story begins at a moment of high tension.
Questions Raised: Why are we here | S | 0.4 | The reader wants to know how it came to this.
First Glimpse Back: A flash of the past | D | 0.7 | A first look at what came before.
The Backstory: How it started | S | 0.8 | The events that led to the opening crisis.
Rising Again: The past catches up | A | 0.5 | The background builds toward the opening moment.
Connection: The pieces fit | S | 0.4 | The reader understands the crisis anew.
Back to the Crisis: The present resumes | A | 0.15 | The story returns to the opening scene.
Climax: The crisis resolved | A | 0 | The conflict is settled with full understanding.
Consequences: What follows | D | 0.5 | The aftermath of the resolution.
New Beginning: The story closes | D | 1 | A calm ending that contrasts with the opening.`,
  },
  {
    name: "Eight-Sequence Structure",
    acts: [
      [2, 6],
      ["Act One", "Act Two", "Act Three"],
    ],
    description:
      "A story told in eight sequences of roughly equal length. Each sequence has its own goal and tension, like a short film inside the whole.",
    beats: `
Status Quo and Inciting Incident | A | 0.7 | The world and the event that disturbs it.
Predicament and Lock In | A | 0.4 | The protagonist is locked into the central problem.
First Obstacle | A | 0.45 | The first attempt to solve the problem meets resistance.
First Culmination | A | 0.2 | A midpoint turn raises the stakes.
Subplot and Rising Action | S | 0.5 | Secondary stories deepen the theme and add pressure.
Main Culmination | A | 0.05 | The lowest point or the false victory before the end.
New Tension and Twist | A | 0.15 | A final push and a last surprise.
Resolution | D | 0.95 | The conflict is resolved and the story closes.`,
  },
  {
    name: "Feminine Journey",
    acts: [
      [4, 10],
      ["Act One", "Act Two", "Act Three"],
    ],
    description:
      "A journey of connection rather than conquest. The heroine moves from an illusion of safety through descent to a renewed community.",
    beats: `
Illusion of the Perfect World | D | 1 | The heroine lives inside a world that seems safe but confines her.
Betrayal or Realisation | A | 0.5 | The illusion breaks and she sees her world truly.
The Awakening | S | 0.6 | She prepares to make a change.
Descent | A | 0.4 | She passes into the unknown and leaves the old life behind.
Trials | A | 0.35 | Tests that show her what she is made of.
Gathering Allies | S | 0.5 | She finds others who share her path.
Eye of the Storm | D | 0.6 | A moment of calm and false success.
Death | A | 0.05 | Everything falls apart and she faces her deepest loss.
Support | S | 0.3 | Her community holds her up.
Rebirth | A | 0.2 | She rises with a new understanding.
Moment of Truth | A | 0 | She faces the final challenge on her own terms.
Return | D | 0.6 | She comes back to the world she left.
A New Community | D | 1 | The world is reshaped around connection.`,
  },
  {
    name: "Five-Unit Structure",
    acts: [
      [1, 3],
      ["Beginning Hook", "Middle Build", "Ending Payoff"],
    ],
    description:
      "A lean five-part shape for short fiction and single episodes. A hook, two rising units and a payoff.",
    beats: `
Hook | A | 0.5 | A situation that grabs the reader and poses a question.
Complication | A | 0.35 | The problem grows and the protagonist commits.
Escalation | A | 0.2 | Everything gets harder.
Climax | A | 0 | The question is answered in the moment of highest tension.
Payoff | D | 0.9 | The meaning of the ending settles.`,
  },
  {
    name: "Six Stage Plot Structure",
    acts: [
      [2, 4],
      ["Act One", "Act Two", "Act Three"],
    ],
    description:
      "Six stages joined by five turning points, built around a visible goal. The hero moves from setup through progress and complications to the final push.",
    beats: `
The Setup | D | 0.9 | The hero's everyday life, up to the opportunity.
New Situation | S | 0.6 | The hero reacts to the opportunity and forms a goal.
Progress | A | 0.45 | The plan seems to be working.
Complications and Higher Stakes | A | 0.2 | The opposition strikes back and the cost of failure rises.
Final Push | A | 0 | The hero risks everything for the goal.
Aftermath | D | 1 | The hero's new life after the goal is won or lost.`,
  },
];
