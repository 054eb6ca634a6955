// The Wonderful Wizard of Oz chapter by chapter, condensed in the program's own words from the
// public-domain novel of 1900, with the phrases each chapter's notes and threads mark.
import type { DemoScene } from "../demoBuild";

/** [phrase, note text] marks a note; [phrase, "<type>:<thread id>"] marks a thread. */
export type OzChapter = DemoScene & { tags: [string, string][] };

const Z = (n: number) => `zone-${1700000200000 + n}`;
const D = "Dorothy";
const S = "Scarecrow";
const T = "Tin Woodman";
const L = "Cowardly Lion";

export const OZ_CHAPTERS: OzChapter[] = [
  {
    t: "1. The Cyclone",
    track: "The Road to Oz",
    chapter: "Kansas",
    card: 25,
    chars: [D, "Aunt Em", "Uncle Henry", "Toto"],
    pov: D,
    loc: "The Kansas Farm",
    date: [Z(0), "1900-05-01"],
    desc: "A grey farm, a little dog, and a house carried into the sky.",
    text: `Dorothy lived in the middle of the great Kansas prairies with Uncle Henry, who was a farmer, and Aunt Em, who was the farmer's wife. Their house was a single room, and under the floor was a small dark hole called the cyclone cellar. Everything around the house was grey: the baked earth, the blistered paint, even Aunt Em, who had come to the farm young and pretty and let the sun and wind take the sparkle from her eyes. Uncle Henry never laughed. It was Toto, a little black dog with silky hair and twinkling eyes, who made Dorothy laugh and saved her from growing as grey as everything else.

One day the sky grew dark and a wail came from the north. Uncle Henry ran to the stock; Aunt Em dropped through the trap door into the cellar. Dorothy ran after Toto, who had hidden under the bed, and before she could follow her aunt the house shook, whirled twice, and rose slowly through the air into the very centre of the cyclone. Hours passed. Dorothy crept across the rocking floor to her bed, Toto beside her, and in spite of the wind she fell fast asleep.`,
    tags: [
      [
        "Everything around the house was grey",
        "The grey of Kansas is the measure for every colour of Oz. Keep it exact.",
      ],
    ],
  },
  {
    t: "2. The Council with the Munchkins",
    chapter: "Munchkin Country",
    chars: [D, "Witch of the North", "Toto"],
    pov: D,
    loc: "Munchkin Country",
    date: [Z(1), "1900-05-02"],
    desc: "A wicked witch crushed, and a pair of silver shoes.",
    text: `A bump woke her. The house had landed, gently for a cyclone, in a country of marvellous beauty: green lawns, stately trees heavy with fruit, bright flowers and birds, and a little brook sparkling between green banks. Towards her came three small men in round hats with bells around the brims, and a little old woman in white dotted with stars. The woman bowed and welcomed her to the land of the Munchkins, and thanked her for killing the Wicked Witch of the East and setting the people free.

Dorothy protested that she had killed nobody. The old woman pointed to the corner of the house, where two feet in silver shoes stuck out from beneath it. She was the Witch of the North, she said, a good witch, and there were four witches in Oz: two good in the north and south, two wicked in the east and west. The dead witch's feet dried up in the sun and vanished, leaving only the shoes, which held a charm nobody knew. Dorothy asked how to get home. No one knew of Kansas. The Good Witch kissed her forehead, leaving a round shining mark, and sent her along the road of yellow brick to the Emerald City, where the great Wizard Oz might help.`,
    tags: [
      ["two feet in silver shoes", "plant:oz-pp-shoes"],
      [
        "leaving a round shining mark",
        "The kiss protects her from the Witch later: pay it off in chapter 12.",
      ],
    ],
  },
  {
    t: "3. How Dorothy Saved the Scarecrow",
    chapter: "Munchkin Country",
    chars: [D, S, "Toto"],
    pov: D,
    loc: "The Yellow Brick Road",
    date: [Z(1), "1900-05-02"],
    desc: "The first companion wants brains.",
    text: `Dorothy ate bread and butter, put on her clean blue and white gingham, and, finding that her old shoes were worn, slipped on the silver shoes, which fitted as if made for her. With Toto and a basket of bread she set off along the yellow brick road. The Munchkins she met were kind and fed her supper and told her the Emerald City was a long way off.

The next morning she stopped to rest beside a field of corn, where a Scarecrow stood on a pole to keep the birds away. Its head was a small sack of straw with eyes, nose and mouth painted on, and as she looked, one of the eyes slowly winked at her. It spoke, politely, and asked to be taken down. She lifted it off the pole, and it stretched and thanked her and asked who she was.

When it heard she was going to the great Oz, it asked whether he might give it some brains, since its head was stuffed with straw and it did not know anything. Dorothy said he might, and the Scarecrow came along. It was not afraid of anything, it said, except a lighted match.`,
    tags: [
      [
        "one of the eyes slowly winked at her",
        "The first wonder is small and comic. Keep the scale human.",
      ],
    ],
  },
  {
    t: "4. The Road Through the Forest",
    chapter: "Munchkin Country",
    chars: [D, S, "Toto"],
    pov: D,
    loc: "The Yellow Brick Road",
    date: [Z(1), "1900-05-03"],
    desc: "Why anyone would leave a beautiful country for a grey one.",
    text: `The road grew rough, with bricks broken or missing, and the Scarecrow, who did not look where he stepped, fell over again and again without being hurt. The farms grew poorer and fewer, and in the afternoon they came to a great forest where the branches met over the road.

As they walked, the Scarecrow asked Dorothy to tell him about Kansas. She described the grey prairie and the grey house, and he could not understand why she wished to leave this beautiful country to go back to such a dry, grey place.

"That is because you have no brains," she answered. "No matter how dreary and grey our homes are, we people of flesh and blood would rather live there than in any other country, be it ever so beautiful. There is no place like home."

The Scarecrow sighed and said that if people's heads were stuffed with straw like his, they would all live in beautiful places, and then Kansas would have no people at all. Then he told her his own short history: he had been made only the day before yesterday, and the first thing he learned was that a crow was not afraid of him. An old crow had told him that brains were the only thing worth having. They spent the night in an empty cottage in the forest.`,
    tags: [
      [
        "There is no place like home",
        "The book's thesis, spoken to the one companion who cannot understand it.",
      ],
    ],
  },
  {
    t: "5. The Rescue of the Tin Woodman",
    chapter: "Munchkin Country",
    chars: [D, S, T],
    pov: D,
    loc: "The Great Forest",
    date: [Z(1), "1900-05-04"],
    desc: "A man of tin who wants a heart.",
    text: `In the morning Dorothy heard a groan in the forest and found a man made entirely of tin, standing with an axe raised in both hands, quite unable to move. He had rusted in a rainstorm a year before and stood there ever since. At his direction she fetched an oil-can from his cottage and oiled his neck, his arms and his joints until he could move again.

He asked where they were going, and when he heard, he asked whether Oz might give him a heart. He had once been a man of flesh, a Munchkin woodman who loved a pretty girl. But the old woman she worked for did not want to lose her, and paid the Wicked Witch of the East to enchant his axe. It slipped and cut off his leg, then the other, then his arms, then his head, and each time a tinsmith made him a new one of tin. At last the axe split his body in two, and the tinsmith made him a tin body too. But then he had no heart, and he lost his love for the Munchkin girl and did not care whether he married her or not.

"I shall take the heart," he said, "for brains do not make one happy, and happiness is the best thing in the world." He put the oil-can in Dorothy's basket, in case of rain.`,
    tags: [
      ["an oil-can from his cottage", "plant:oz-pp-oil"],
      [
        "happiness is the best thing in the world",
        "Brains against heart: a debate the two companions keep up all the way to Oz.",
      ],
    ],
  },
  {
    t: "6. The Cowardly Lion",
    chapter: "The Road",
    chars: [D, S, T, L, "Toto"],
    pov: D,
    loc: "The Great Forest",
    date: [Z(1), "1900-05-05"],
    desc: "A lion who roars because he is afraid.",
    text: `The forest grew thick and dark and full of strange noises. Suddenly a great Lion bounded into the road, knocked the Scarecrow spinning with one blow of his paw, struck the Tin Woodman, who fell over and lay still, and opened his mouth to bite Toto. Dorothy, heedless of danger, rushed forward and slapped the Lion on the nose as hard as she could.

"Don't you dare to bite Toto! You ought to be ashamed of yourself, a big beast like you, to bite a poor little dog."

The Lion rubbed his nose and admitted he was ashamed. He had always been a coward. Every beast expected the King of Beasts to be brave, so he roared loudly and everything ran away, but whenever there was danger his heart beat fast. The Tin Woodman asked whether he had heart disease. "It may be," said the Lion. The Scarecrow said he ought to be glad of it, since it proved he had a heart.

Dorothy suggested that Oz might give the Lion courage. He agreed to come, for his life was simply unbearable without a bit of courage. Along the way the Tin Woodman stepped on a beetle and wept, and rusted his jaw shut, until Dorothy oiled it.`,
    tags: [
      [
        "slapped the Lion on the nose",
        "Dorothy's first act of courage comes before the Lion asks for any. Let the reader notice.",
      ],
    ],
  },
  {
    t: "7. The Journey to the Great Oz",
    chapter: "The Road",
    chars: [D, S, T, L],
    pov: D,
    loc: "The Great Forest",
    date: [Z(1), "1900-05-06"],
    desc: "A ditch, a log bridge and the Kalidahs.",
    text: `They slept under a tree, the Lion keeping watch while the Tin Woodman chopped firewood and the Scarecrow gathered nuts, dropping most of them with his clumsy padded hands. In the morning they came to a great ditch that crossed the road and divided the forest as far as they could see. The Lion measured the gap and carried them across one at a time on his back, though he was afraid of falling all the way.

On the other side the forest was darker still. They heard strange growls, and the Lion whispered that this was the country of the Kalidahs, monsters with bodies like bears and heads like tigers. They came to a second gulf, wider than the first. The Scarecrow thought of a plan: the Tin Woodman should cut down a tall tree so that it fell across the gulf and made a bridge. They were halfway across when two Kalidahs came bounding after them. The Lion turned and roared so terribly that the monsters stopped. Then, safe on the far side, the Woodman chopped through the end of the log, and the Kalidahs fell with it to the bottom of the gulf.

"It seems we are going to live a little while longer," said the Lion, who had been sure they would all die.`,
    tags: [
      [
        "roared so terribly that the monsters stopped",
        "The coward's courage is always real, and never recognised by him.",
      ],
    ],
  },
  {
    t: "8. The Deadly Poppy Field",
    chapter: "The Road",
    chars: [D, S, T, L, "Toto"],
    pov: D,
    loc: "The Poppy Field",
    date: [Z(1), "1900-05-07"],
    desc: "A river, a raft, and a sleep that could be death.",
    text: `The forest ended at a broad, swift river. Across it, bright meadows and the yellow road again. The Tin Woodman built a raft, and they poled out into the current, but the stream carried them downstream and away from the road. The Scarecrow pushed his pole so hard into the mud that it stuck, and the raft swept on without him, leaving him clinging to the pole in the middle of the river. A kind Stork carried him back to them.

They walked along the bank through a great field of scarlet poppies. The flowers were so many and so bright that they almost dazzled Dorothy's eyes. Their scent, though she did not know it, brings a sleep that anyone who breathes it too long may never wake from. Her eyes closed and she sank down among the poppies, and Toto lay down beside her.

The Scarecrow and the Woodman, who were not made of flesh, did not feel the scent. They told the Lion to run for the edge of the field. He bounded away, and they carried Dorothy between them, with Toto in her lap, to the green grass beyond. But the Lion had not reached the edge. He lay fast asleep among the poppies, too heavy for them to lift.`,
    tags: [
      [
        "clinging to the pole in the middle of the river",
        "A companion stranded: the first time the group is split.",
      ],
      ["may never wake from", "sq:oz-sq-lion"],
    ],
  },
  {
    t: "9. The Queen of the Field Mice",
    chapter: "The Road",
    chars: [S, T, "Queen of the Field Mice"],
    pov: T,
    loc: "The Poppy Field",
    date: [Z(1), "1900-05-07"],
    desc: "A kindness repaid by a thousand mice.",
    text: `While Dorothy slept, a great yellow wildcat came bounding across the grass after a little grey field mouse. The Tin Woodman, though he had no heart, knew it was wrong to kill a creature so small and pretty, and with one blow of his axe he cut off the wildcat's head. The mouse turned out to be the Queen of the Field Mice, and when her subjects came running, she told them the Woodman had saved her life.

The Scarecrow had a thought. He asked the Queen whether her mice could help them save the Lion, who was asleep in the poppy field. Each mouse was to bring a piece of string. Meanwhile the Woodman cut down trees and built a truck with wooden wheels. Thousands of mice arrived, each with a string; each string was tied around a mouse's neck and fastened to the truck. The Scarecrow and the Woodman rolled the Lion onto it, and the mice, though the Lion was heavy, pulled him out of the field to the grass, where he could breathe fresh air again.

The Queen of the Mice gave Dorothy a tiny whistle-call: if she ever needed them, she had only to call, and they would come.`,
    tags: [
      ["though he had no heart", "Again: the Woodman acts from the very thing he says he lacks."],
    ],
  },
  {
    t: "10. The Guardian of the Gates",
    chapter: "The Emerald City",
    chars: [D, S, T, L, "Guardian of the Gates"],
    pov: D,
    loc: "The Emerald City",
    date: [Z(2), "1900-05-08"],
    desc: "Green spectacles, locked on with a golden key.",
    text: `When the Lion woke, they went on through the country of the Munchkins, where the fences and houses were painted green, until at last they saw a beautiful green glow in the sky ahead. It was the Emerald City. They slept that night in a farmhouse, where a woman warned them that no one had seen Oz for years. He could take any form he liked, she said: a bird, an elephant, a cat, a beautiful fairy.

At the great gate, studded with emeralds, they rang a bell. A little man all in green, the Guardian of the Gates, opened it and asked their business. He was amazed that anyone should want to see the Great Oz, who was powerful and terrible, and warned that if they came on a foolish errand the Wizard might destroy them all in an instant. But because of the mark on Dorothy's forehead, and her silver shoes, he agreed to take them.

First, though, they must wear spectacles, for if they did not, the brightness and glory of the Emerald City would blind them. Even those who lived in the City wore them night and day. He locked a pair on each of them with a little golden key, and led them in through the gate.`,
    tags: [["locked a pair on each of them", "plant:oz-pp-spectacles"]],
  },
  {
    t: "11. The Wonderful City of Oz",
    chapter: "The Emerald City",
    chars: [D, S, T, L, "The Wizard"],
    pov: D,
    loc: "The Emerald City",
    date: [Z(2), "1900-05-09"],
    desc: "Four audiences, four shapes, one price.",
    text: `Even with their eyes protected by the green spectacles, they were dazzled. The streets were lined with green marble houses studded with emeralds; the people wore green clothes and had greenish skin; even the sunshine was green. A soldier with a long green beard led them to the Palace and, after a night in lovely green rooms, Oz agreed to see each of them alone, one a day.

Dorothy went first, into a great throne room. In the middle, on a chair of green marble, was an enormous Head without a body, which spoke: "I am Oz, the Great and Terrible. Who are you, and why do you seek me?" She told him. He said he would send her home, but only when she had killed the Wicked Witch of the West. Dorothy wept; she had never killed anything willingly.

The next day the Scarecrow found a lovely lady with gauzy wings on the throne. The day after, the Tin Woodman found a terrible beast with five eyes and five arms. The Lion found a ball of fire so hot he could not go near it. Each one heard the same price. In despair, they agreed to go to the country of the Winkies in the west and look for the Witch.`,
    tags: [
      [
        "even the sunshine was green",
        "Everything green, because of the spectacles. Play it straight until chapter 15.",
      ],
      ["killed the Wicked Witch of the West", "sq:oz-sq-witch"],
    ],
  },
  {
    t: "12. The Search for the Wicked Witch",
    chapter: "The West",
    chars: [D, S, T, L, "Wicked Witch of the West"],
    pov: D,
    loc: "Winkie Country",
    date: [Z(3), "1900-05-11"],
    desc: "Wolves, crows, bees, soldiers, and the Golden Cap.",
    text: `There was no road to the west, only rough fields of buttercups and daisies. The Wicked Witch of the West had but one eye, yet it was as powerful as a telescope, and she saw them coming from far away. She blew her silver whistle and sent forty great wolves to tear them to pieces. The Tin Woodman killed all forty with his axe. She sent forty crows to peck out their eyes; the Scarecrow caught each by the neck. She sent a swarm of black bees; the Scarecrow covered the others with his straw, and the bees broke their stings on the Woodman's tin. She sent her Winkie slaves with spears; the Lion roared and they fled.

Then the Witch took from her cupboard the Golden Cap. Whoever owned it could call the Winged Monkeys three times. She had used it twice already. Now she called them a third time. They flew down in a great flock and dropped the Woodman onto sharp rocks, pulled the straw out of the Scarecrow and hung his clothes in a tree, tied up the Lion, and carried him to the castle. But they would not harm Dorothy, for she bore the mark of the Good Witch's kiss, and they set her down gently at the castle door.`,
    tags: [
      [
        "she saw them coming from far away",
        "The antagonist as watcher: her eye has been on them since they turned west.",
      ],
      ["the Golden Cap", "plant:oz-pp-cap"],
      [
        "the mark of the Good Witch's kiss",
        "The chapter 2 kiss pays off: protection without power.",
      ],
    ],
  },
  {
    t: "13. The Rescue",
    chapter: "The West",
    chars: [D, L, "Wicked Witch of the West", "Toto"],
    pov: D,
    loc: "Winkie Country",
    date: [Z(3), "1900-05-20"],
    desc: "A bucket of water, and the Witch melts away.",
    text: `The Witch made Dorothy a kitchen slave, scrubbing pots and sweeping floors. She wanted the silver shoes, for their power was greater than anything she had lost, but Dorothy never took them off, except at night and in her bath, and the Witch was afraid of the dark and more afraid of water. She tried to starve the Lion into pulling her chariot; each night Dorothy carried him food from the cupboard.

At last the Witch laid an iron bar, made invisible, across the kitchen floor. Dorothy tripped over it, one silver shoe came off, and the Witch snatched it and put it on her own thin foot. Dorothy, angry, picked up the bucket of water beside her and dashed it over the Witch from head to foot.

At once the Witch began to shrink and fall away. "See what you have done!" she screamed. "In a minute I shall melt away." She had never thought a little girl would be the end of her. In a moment she was nothing but a brown, melted, shapeless mass spreading over the clean boards. Dorothy picked up her silver shoe, cleaned and dried it, and ran to set the Lion free. The Winkies, slaves no longer, made a holiday of that day ever after.`,
    tags: [
      ["more afraid of water", "knowledge:oz-kn-water"],
      [
        "dashed it over the Witch from head to foot",
        "The quest's goal achieved by an act of temper, not a plan. That is the point.",
      ],
    ],
  },
  {
    t: "14. The Winged Monkeys",
    chapter: "The West",
    chars: [D, S, T, L, "King of the Winged Monkeys"],
    pov: D,
    loc: "Winkie Country",
    date: [Z(3), "1900-05-22"],
    desc: "The companions restored, and the Monkeys' story.",
    text: `The Winkies helped Dorothy and the Lion find the Tin Woodman, battered and bent on the rocks; their tinsmiths hammered him back into shape and soldered him until he was as good as new, though with a few patches. They found the Scarecrow's clothes in the tall tree, stuffed them with fresh straw, and he was himself again. The Winkies begged the Woodman to stay and rule them. He said he would come back once he had his heart.

In the Witch's cupboard Dorothy found the Golden Cap and, because it was pretty, put it on. On the way back to the Emerald City they got lost, and Dorothy read the charm inside the Cap and called the Winged Monkeys. Their King told her their story: long ago, in the days before Oz, they had played a prank on the husband of a powerful princess, dunking him in a river, and as punishment they were bound to obey the owner of the Cap three times. Now they carried her and her friends across the sky and set them down at the gate of the Emerald City in an hour.

"That was a good ride," said the little girl. "Yes, and a quick way out of our troubles," replied the Lion.`,
    tags: [
      [
        "as good as new, though with a few patches",
        "Every companion is repaired, not remade. Nobody comes back unmarked.",
      ],
    ],
  },
  {
    t: "15. The Discovery of Oz the Terrible",
    chapter: "The Emerald City",
    chars: [D, S, T, L, "The Wizard", "Toto"],
    pov: D,
    loc: "The Emerald City",
    date: [Z(2), "1900-05-23"],
    desc: "Behind the screen, a little old man.",
    text: `The Wizard kept them waiting for days. When at last they entered the throne room, there was no one there, only a solemn voice from somewhere near the top of the dome. It told them to come back tomorrow. The Lion gave a great roar; Toto, frightened, jumped away and tipped over a screen in a corner. Behind it stood a little old man with a bald head and a wrinkled face.

"I am Oz, the Great and Terrible," he said, in a trembling voice, "but don't strike me, please don't, and I'll do anything you want me to." He was a humbug. He had been born in Omaha, worked as a ventriloquist and then as a balloonist at the circus, and one day the ropes of his balloon had twisted and it floated away over the clouds until it came down in this strange and beautiful country. The people, seeing him come from the sky, thought him a great wizard, and he let them, and had them build the City. He made them wear green spectacles so that everything seemed green.

"I think you are a very bad man," said Dorothy. "Oh, no, my dear; I'm really a very good man, but I'm a very bad Wizard." Still, he promised to do what he could.`,
    tags: [
      ["tipped over a screen in a corner", "The smallest character exposes the biggest lie."],
      ["I'm a very bad Wizard", "knowledge:oz-kn-humbug"],
    ],
  },
  {
    t: "16. The Magic Art of the Great Humbug",
    chapter: "The Emerald City",
    chars: [S, T, L, "The Wizard"],
    pov: "The Wizard",
    loc: "The Emerald City",
    date: [Z(2), "1900-05-24"],
    desc: "Bran, a silk heart and a dish of courage.",
    text: `The next morning the Scarecrow went to the Wizard for his brains. Oz took off his head, filled it with a measure of bran mixed with a great many pins and needles, and put it back on. "Hereafter you will be a great man," he said, "for I have given you a lot of bran-new brains." The Scarecrow felt wise indeed, and the pins and needles stuck out of the top of his head as proof that he was sharp.

The Tin Woodman came next. Oz cut a small square hole in his tin breast and put in a pretty heart made entirely of silk and stuffed with sawdust. "Isn't it a beauty?" asked the Woodman. He was very happy. Oz soldered the hole closed.

For the Lion, Oz poured a green liquid from a bottle into a beautiful carved dish and told him to drink it. "What is it?" asked the Lion. "Well, if it were inside of you, it would be courage. You know, of course, that courage is always inside one." The Lion drank it down and declared himself full of courage.

Alone, Oz smiled. How could he help being a humbug, when all these people made him do things everybody knows can't be done? It had been easy to make them happy, because they imagined he could do anything.`,
    tags: [
      [
        "courage is always inside one",
        "The Wizard speaks the truth while pretending to give a gift. He knows it.",
      ],
      ["they imagined he could do anything", "sq:oz-sq-gifts"],
    ],
  },
  {
    t: "17. How the Balloon Was Launched",
    chapter: "The Emerald City",
    chars: [D, "The Wizard", "Toto"],
    pov: D,
    loc: "The Emerald City",
    date: [Z(2), "1900-05-27"],
    desc: "The Wizard floats away without her.",
    text: `For three days Dorothy heard nothing. Her friends were happy and content, but she wanted more than ever to go back to Kansas. At last Oz sent for her. He had thought of a way: they would cross the desert in a balloon, as he had come. He did not know how to make the gas to fill it, but hot air would do.

Dorothy sewed strips of green silk into a great bag while Oz told the people he was going to visit a great brother Wizard who lived in the clouds. The whole City gathered to watch. The Tin Woodman chopped a heap of wood and made a fire, and Oz held the mouth of the balloon over it until the bag swelled and rose, straining at the rope. He climbed into the basket and told the people that while he was gone the Scarecrow would rule over them.

But Toto had run into the crowd to bark at a kitten, and Dorothy ran after him. As she hurried back to the basket with him in her arms, crack went the ropes, and the balloon rose into the air without her. "Come back!" she screamed. "I can't come back, my dear," called Oz from the basket. "Good-bye!" And that was the last any of them ever saw of Oz the Wonderful Wizard.`,
    tags: [
      [
        "run into the crowd to bark at a kitten",
        "Toto causes the second great turn, as he caused the first. Keep it light.",
      ],
      [
        "the Scarecrow would rule over them",
        "The man without brains is made ruler. A quiet joke, and a reward.",
      ],
    ],
  },
  {
    t: "18. Away to the South",
    chapter: "The Journey South",
    chars: [D, S, T, L, "Soldier with the Green Whiskers"],
    pov: D,
    loc: "The Emerald City",
    date: [Z(4), "1900-05-28"],
    desc: "A new hope: Glinda, the Good Witch of the South.",
    text: `Dorothy wept for the loss of her hope of getting home. The Scarecrow, now ruler of the Emerald City, sat on the great throne and thought hard with his new brains. He decided to call the Winged Monkeys and ask them to carry Dorothy over the desert. She put on the Golden Cap and called them, but the King of the Monkeys explained that they belonged to this country alone and could not leave it. That was the second of her three wishes, wasted.

The Scarecrow then asked the soldier with the green whiskers, who said that perhaps Glinda, the Witch of the South, might help. She was the most powerful of all the witches and ruled over the Quadlings; her castle stood on the edge of the desert and she might know a way across. The road to her was dangerous, full of wild beasts and a strange race of men who did not like strangers.

Dorothy decided to go. The Lion said he would go with her, for he was tired of the City and longed for the woods again. The Tin Woodman would go too, and the Scarecrow, though he was now a king, said he would not leave her until she was safely back in Kansas. They set out the next morning.`,
    tags: [
      [
        "That was the second of her three wishes, wasted",
        "The Cap's count: two used. The third is saved for the right moment.",
      ],
    ],
  },
  {
    t: "19. Attacked by the Fighting Trees",
    chapter: "The Journey South",
    chars: [D, S, T, L],
    pov: D,
    loc: "Quadling Country",
    date: [Z(4), "1900-05-29"],
    desc: "Trees that fight, and a wall of white china.",
    text: `The first day's journey took them through green fields and bright flowers, and that night they slept on the grass under the stars. In the morning they came to a thick wood, with no way around it. They looked for the easiest place to enter, and the Scarecrow walked up to a big tree with spreading branches.

As soon as he came under its first branches, they bent down and twined around him, and he was lifted from the ground and flung headlong among his friends. It did not hurt him, but it surprised him. He tried another tree, and the same thing happened. The Tin Woodman shouldered his axe, marched up to the first tree, and chopped a branch that was bending to seize him in two. At once the whole tree shook its branches as if in pain, and the Woodman passed safely under it.

"Come on!" he shouted. The others ran under the tree without hurt, except Toto, who was caught by a small branch and shaken until he howled; the Woodman cut it off and set him free. The other trees did nothing, so they decided that only the front row could bend its branches. Beyond the wood stood a high wall that seemed to be made of white china, smooth as the surface of a dish.`,
    tags: [
      [
        "they decided that only the front row could bend its branches",
        "Guardians at the edge only: a rule the reader can check.",
      ],
    ],
  },
  {
    t: "20. The Dainty China Country",
    chapter: "The Journey South",
    chars: [D, S, T, L],
    pov: D,
    loc: "The Dainty China Country",
    date: [Z(4), "1900-05-29"],
    desc: "A country so fragile that visitors are a danger.",
    text: `The Tin Woodman made a ladder, and the Scarecrow climbed up first and looked over the wall. "Oh, my!" he said. Beyond it lay a great stretch of country with a floor as smooth and shining and white as the bottom of a big platter. Little houses made of china, painted in bright colours, were scattered about; there were china cows and china sheep, and china milkmaids, shepherdesses and princesses, and a china prince in a crown.

They climbed down. A china cow, startled by them, kicked over her milking stool and her pail and even the milkmaid, and broke off her own leg. The milkmaid was very angry and carried the cow away to be mended. Dorothy met a lovely little china princess and wanted to take her home to stand on Aunt Em's mantel, but the princess told her that in this country they were free and happy; taken away, they would stiffen and could only stand straight and be looked at.

"I would not make you unhappy for all the world," said Dorothy. They went on carefully through the country, but the Lion, as they came to the other wall, whisked his tail and knocked over a china church and smashed it to pieces. "We are lucky," said the Lion, "that we did no more harm."`,
    tags: [
      [
        "could only stand straight and be looked at",
        "The one chapter about what it costs to be taken home as an ornament. Dorothy understands.",
      ],
    ],
  },
  {
    t: "21. The Lion Becomes the King of Beasts",
    chapter: "The Journey South",
    chars: [D, L],
    pov: L,
    loc: "Quadling Country",
    date: [Z(4), "1900-05-30"],
    desc: "The coward kills a monster and stays to rule.",
    text: `After climbing down from the china wall they came to a country of bogs and marshes, covered with tall rank grass, and then to another forest, where the trees were bigger and older than any they had seen. "This forest is perfectly delightful," said the Lion. "Never have I seen a more beautiful place." "It seems gloomy," said the Scarecrow.

They heard a low rumble of growls, and the Lion, going ahead, found in a clearing hundreds of beasts of every kind: tigers, elephants, bears, wolves and foxes, holding a meeting. They were in great trouble, a tiger explained. A fierce monster had come into the forest, an enormous spider as big as an elephant, with legs as long as a tree trunk, and whenever it came crawling through the wood it seized an animal and ate it. If the Lion would kill it, they would bow down to him as King of the Forest.

The Lion agreed. He found the great spider lying asleep, and with one blow of his heavy paw, all armed with sharp claws, he knocked the spider's head from its body. He went back and told the beasts that they need fear the enemy no longer. They bowed down to him as their King, and he promised to come back and rule over them as soon as Dorothy was safely on her way to Kansas.`,
    tags: [
      ["knocked the spider's head from its body", "knowledge:oz-kn-courage"],
      [
        "as soon as Dorothy was safely on her way",
        "Each companion defers his reward until she is safe: loyalty as the group's real magic.",
      ],
    ],
  },
  {
    t: "22. The Country of the Quadlings",
    chapter: "The Journey South",
    chars: [D, S, T, L, "Hammer-Heads"],
    pov: D,
    loc: "Quadling Country",
    date: [Z(4), "1900-05-31"],
    desc: "The Hammer-Heads, and the third wish of the Cap.",
    text: `The four travellers passed through the rest of the forest in safety and climbed a steep hill covered from top to bottom with great pieces of rock. As they neared the top, a rough voice cried, "Keep back! This hill belongs to us, and we don't allow anyone to cross it." From behind a rock stepped a strange man, very short and stout, with a big head that was flat at the top and a thick neck full of wrinkles. He had no arms at all.

The Scarecrow, seeing nothing to fear, strode forward. Quick as lightning the man's head shot forward and his neck stretched out until the flat top of his head struck the Scarecrow in the middle and sent him tumbling down the hill. Hundreds of other Hammer-Heads appeared from behind the rocks, laughing. The Lion rushed up the hill, and another head shot out and knocked him down as if he had been struck by a cannon ball.

"What can we do?" asked Dorothy. "Call the Winged Monkeys," said the Tin Woodman. "You have still the right to command them once more." She put on the Golden Cap and uttered the magic words, and the Monkeys carried all four of them over the hill and set them down in the beautiful country of the Quadlings, where everything was red.`,
    tags: [
      [
        "You have still the right to command them once more",
        "The third wish: spent on friends, not on home. The Cap's count is complete.",
      ],
      [
        "where everything was red",
        "Each country its colour: grey Kansas, blue Munchkins, green City, yellow Winkies, red Quadlings.",
      ],
    ],
  },
  {
    t: "23. Glinda the Good Witch Grants Dorothy's Wish",
    chapter: "The Journey South",
    chars: [D, S, T, L, "Glinda", "Toto"],
    pov: D,
    loc: "Glinda's Palace",
    date: [Z(4), "1900-06-01"],
    desc: "The silver shoes could have taken her home from the first day.",
    text: `The Quadlings were short and fat and good-natured, and dressed all in red. At Glinda's castle three girls in red uniforms led them to a great room where the Witch sat on a throne of rubies. She was both beautiful and young to their eyes, with rich red hair and kind blue eyes.

Dorothy told her whole story and asked to go back to Kansas, where Aunt Em would surely think something dreadful had happened to her. Glinda kissed her and said she would tell her a way, but first Dorothy must give her the Golden Cap. Glinda used its three wishes well: she sent the Winged Monkeys to carry the Scarecrow back to rule the Emerald City, the Tin Woodman to rule the Winkies, and the Lion to his forest; then she would give the Cap to the King of the Monkeys so that they would be free for ever.

"But how am I to get back to Kansas?" asked Dorothy. "Your silver shoes will carry you over the desert," replied Glinda. "If you had known their power you could have gone back to your Aunt Em the very first day you came to this country." "But then I should not have had my wonderful brains!" cried the Scarecrow. The Woodman and the Lion said the same of the heart and the courage.`,
    tags: [
      ["the very first day you came to this country", "knowledge:oz-kn-shoes"],
      [
        "But then I should not have had my wonderful brains",
        "The journey, not the shortcut, gave them what they wanted. Say it through the companions, not Glinda.",
      ],
    ],
  },
  {
    t: "24. Home Again",
    chapter: "Kansas",
    chars: [D, "Aunt Em", "Toto"],
    pov: D,
    loc: "The Kansas Farm",
    date: [Z(0), "1900-06-02"],
    desc: "Three knocks of the heels.",
    text: `Dorothy threw her arms around the Lion's neck and kissed him, patting his big head tenderly. She kissed the Tin Woodman, who was weeping in a way most dangerous to his joints, and she hugged the soft, stuffed body of the Scarecrow instead of kissing his painted face, and found she was crying herself at this sorrowful parting from her loving comrades.

Glinda stepped down from her ruby throne to give the little girl a good-bye kiss. Then Dorothy took Toto up solemnly in her arms, and having said one last good-bye she clapped the heels of her shoes together three times, saying, "Take me home to Aunt Em!" Instantly she was whirling through the air, so swiftly that all she could see or feel was the wind whistling past her ears. The silver shoes took but three steps, and then she stopped so suddenly that she rolled over upon the grass several times before she knew where she was.

She was sitting on the broad Kansas prairie, and just before her was the new farmhouse Uncle Henry built after the cyclone had carried away the old one. The silver shoes had fallen off in her flight through the air and were lost for ever in the desert. Aunt Em came running from the house and caught her in her arms and covered her face with kisses. "My darling child! Where in the world did you come from?" "From the Land of Oz," said Dorothy gravely. "And here is Toto, too. And oh, Aunt Em! I'm so glad to be at home again!"`,
    tags: [
      ["lost for ever in the desert", "The magic cannot follow her home. Oz stays Oz."],
      ["I'm so glad to be at home again", "sq:oz-sq-home"],
    ],
  },
];
