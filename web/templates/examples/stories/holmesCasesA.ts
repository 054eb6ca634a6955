// The first three cases of the season, condensed in the program's own words from the
// public-domain collection of 1892: [title, location, date zone, day, characters, synopsis, text].
export type HolmesSlot = [string, string, number, string, string[], string, string];

const H = "Sherlock Holmes";
const W = "Dr John Watson";

export const SCANDAL: HolmesSlot[] = [
  [
    "A Masked Visitor",
    "221B Baker Street",
    0,
    "1888-03-20",
    [H, W, "The King of Bohemia"],
    "A king in a mask asks for a photograph back.",
    `Watson, married now and settled in practice, happens to pass the old rooms in Baker Street one March evening and cannot resist going up. Holmes greets him without a word of fuss, waves him to an armchair, and tells him at once that he has put on seven and a half pounds, has been out in the rain lately, and has a clumsy servant girl. The scraped leather of his shoe gave it all away. Holmes hands him a note on thick pink paper, unsigned, announcing a visitor who wishes to consult on a matter of the deepest moment. The paper was made in Bohemia; the writer is a German who is rich.

At a quarter to eight a carriage draws up. A huge man in a cloak trimmed with flame-coloured silk and a black vizard mask strides in and says he is Count Von Kramm. Holmes tells him dryly that he is speaking to the Hereditary King of Bohemia. The king tears off the mask. Five years ago, he confesses, he became entangled with an adventuress, Irene Adler, and she still holds a photograph of the two of them together.`,
  ],
  [
    "The Woman's Threat",
    "221B Baker Street",
    0,
    "1888-03-20",
    [H, W, "The King of Bohemia"],
    "A photograph that could break a royal marriage.",
    `The king is to marry a princess of Scandinavia, whose family are the soul of delicacy. If the photograph reaches them, the marriage is off. He has tried everything to buy or steal it back. His agents have burgled Irene Adler's house twice, diverted her luggage once, and waylaid her twice in the street, and found nothing. She has sworn to send the picture to the princess's family on the day the betrothal is announced, which is next Monday.

Holmes listens with his eyes half closed and his fingertips together. He asks for her address: Briony Lodge, Serpentine Avenue, St John's Wood. He asks what the king will pay. One of his provinces, the king says, and lays a chamois bag of three hundred pounds in gold and seven hundred in notes on the table as a start.

When the king has gone, Holmes sits back, delighted. "It is quite a pretty little problem," he says. He tells Watson to come back at three the next afternoon, for he would like to chat this little matter over with him, and Watson goes home to his wife with the word adventuress ringing in his head.`,
  ],
  [
    "The Groom at Briony Lodge",
    "Briony Lodge",
    0,
    "1888-03-21",
    [H, "Irene Adler", "Godfrey Norton"],
    "Holmes in disguise witnesses a wedding.",
    `At three Holmes is out. At nearly four a drunken-looking groom, ill-kempt and side-whiskered, lurches into the sitting room and, after one look in the mirror, turns into Holmes himself, laughing until he has to lie back in his chair. He has spent the morning among the ostlers of the mews behind Briony Lodge, helping to rub down horses, sharing tobacco and gathering gossip. Irene Adler, they say, is the daintiest thing under a bonnet on this planet. She lives quietly, sings at concerts, and has one male visitor, a lawyer named Godfrey Norton.

Then Norton himself had dashed up in a cab, stayed half an hour pacing the sitting room, and rushed out shouting to the cabman to drive to the Church of St Monica and be quick about it. Irene Adler followed in a landau. Holmes followed them both and, standing idly at the back of the church, found himself seized by the bridegroom and hurried to the altar to act as witness. Irene Adler is married, and she was paid a sovereign, Holmes says, to stand witness at it. He keeps it on his watch-chain still.`,
  ],
  [
    "The Smoke Rocket",
    "Briony Lodge",
    0,
    "1888-03-21",
    [H, W, "Irene Adler"],
    "A staged brawl and a cry of fire.",
    `The newly married pair may leave the country at once, so Holmes must act tonight. He asks Watson only to stand by the sitting-room window of Briony Lodge and, when Holmes raises his hand, to throw in a plumber's smoke rocket and raise a cry of fire. Watson agrees without asking why.

At dusk Holmes becomes an amiable, simple-minded Nonconformist clergyman, in a broad black hat and baggy trousers. The street outside Briony Lodge is oddly full of loafers for so quiet a road. When Irene Adler's carriage draws up, a quarrel breaks out among them over who shall open the door; a blow is struck, and Holmes, rushing in to protect the lady, falls with blood on his face. He is carried into the sitting room and laid on a couch by the open window.

Holmes raises his hand. Watson throws the rocket and the crowd takes up the cry of fire. Thick smoke curls through the room. Through the window Watson glimpses Irene Adler rushing to a recess behind a sliding panel just above the right bell-pull, and then Holmes is on his feet declaring it a false alarm and slipping out through the crowd.`,
  ],
  [
    "Good-night, Mr Sherlock Holmes",
    "Baker Street",
    0,
    "1888-03-21",
    [H, W, "Irene Adler"],
    "A slim youth in an ulster passes by.",
    `They walk quickly away towards the Edgware Road. Holmes explains. When a woman thinks her house is on fire, her instinct is to rush to the thing she values most: a married woman grabs her baby, an unmarried one her jewel box. Irene Adler went straight to the photograph. It is in the recess behind the panel. He saw her half draw it out before the alarm was called off and she pushed it back.

They will call tomorrow morning with the king, Holmes says, at eight, before she is up. They will be shown into the sitting room to wait, and when the lady comes down she will find neither her visitors nor the picture. It would be a satisfaction to His Majesty to regain it with his own hands.

They reach Baker Street. Holmes is searching his pockets for the key when someone passing says, "Good-night, Mister Sherlock Holmes." A slim youth in an ulster hurries on up the pavement. "I've heard that voice before," says Holmes, staring down the dimly lit street. "Now, I wonder who the deuce that could have been."`,
  ],
  [
    "The Empty Recess",
    "Briony Lodge",
    0,
    "1888-03-22",
    [H, W, "The King of Bohemia"],
    "The bird has flown, and left a letter.",
    `Watson sleeps at Baker Street that night. In the morning the king arrives, impatient to be off, and the three of them drive to Briony Lodge. The door is open. An elderly woman stands on the steps and watches them with a sardonic eye.

"Mr Sherlock Holmes, I believe?" she says. "My mistress told me that you were likely to call. She left this morning with her husband by the 5.15 train from Charing Cross for the Continent. She will not come back."

Holmes, white with chagrin and surprise, pushes past her into the drawing room, which is in disorder, with drawers open as though the lady had left in a hurry. He rushes at the bell-pull, tears back the small sliding shutter, and plunges in his hand. He pulls out a photograph and a letter. The photograph is of Irene Adler herself in evening dress. The letter is superscribed "Sherlock Holmes, Esq. To be left till called for."

The king groans. Holmes, his face set, tears open the envelope, and the three of them read it together at eight o'clock in the morning, standing in the disordered room.`,
  ],
  [
    "The Letter",
    "Briony Lodge",
    0,
    "1888-03-22",
    [H, W, "Irene Adler"],
    "She saw through the clergyman, and followed him home.",
    `"My dear Mr Sherlock Holmes," the letter runs, "you really did it very well. You took me in completely. Until after the alarm of fire, I had not a suspicion. But then, when I found how I had betrayed myself, I began to think."

She had been warned against him months ago; if the king employed an agent, it would certainly be Holmes. Yet she let the kindly old clergyman into her house, and only afterwards grew suspicious. Being an actress, she put on the walking clothes of a young man, which she often wears to enjoy the freedom they give, followed him to his door, and wished him good-night. Then she and her husband decided that flight was best.

As to the photograph, the king may rest in peace. She loves and is loved by a better man. She keeps the picture only to safeguard herself from any steps he might take in the future. She leaves a photograph of herself which he might care to possess.

"What a woman," cries the king. "Would she not have made an admirable queen? Is it not a pity she was not on my level?" Holmes answers coldly that she seems indeed to be on a very different level to His Majesty.`,
  ],
  [
    "The Woman",
    "221B Baker Street",
    0,
    "1888-03-23",
    [H, W, "The King of Bohemia"],
    "Holmes asks for one reward only.",
    `The king is delighted all the same. Nothing could be more successful, he says: her word is inviolate, and the photograph is now as safe as if it were in the fire. He draws an emerald snake ring from his finger and holds it out on the palm of his hand. Holmes says he has something he values even more highly. He would like the photograph.

The king stares at him in amazement, and then gives it. Holmes bows, turns away without seeing the hand the king stretches out to him, and sets off with Watson for home.

Watson, writing it down afterwards, says that this is how a great scandal threatened to affect the kingdom of Bohemia, and how the best plans of Mr Sherlock Holmes were beaten by a woman's wit. Holmes used to make merry over the cleverness of women, but Watson has not heard him do it of late. And when he speaks of Irene Adler, or refers to her photograph, it is always under the honourable title of the woman. It is not that he felt any emotion akin to love for her. It is that, in his eyes, she eclipses and predominates the whole of her sex.`,
  ],
];

export const LEAGUE: HolmesSlot[] = [
  [
    "The Pawnbroker's Story",
    "221B Baker Street",
    1,
    "1890-10-09",
    [H, W, "Jabez Wilson"],
    "A red-headed man is paid to copy an encyclopaedia.",
    `An autumn morning. Watson finds Holmes with a stout, florid, elderly gentleman with fiery red hair, Mr Jabez Wilson, a small pawnbroker of Saxe-Coburg Square. Before the man has said a word, Holmes observes that he has done manual labour, takes snuff, is a Freemason, has been in China, and has lately done a great deal of writing. Wilson is astonished, then disappointed when Holmes explains each point: the right hand larger than the left, the arc-and-compass pin, a fish tattoo stained a delicate pink that could only have been done in China, and a shiny right cuff with a smooth patch on the left sleeve where it rested on a desk.

"I thought at first you had done something clever," says Wilson, "but I see there was nothing in it, after all."

Then he shows them a newspaper advertisement. A vacancy in the League of the Red-Headed Men, entitling a member to four pounds a week for purely nominal services. All red-headed men who are sound in body and mind and above the age of twenty-one are eligible. Apply in person on Monday, at eleven o'clock, to Duncan Ross, at the offices of the League, Pope's Court, Fleet Street.`,
  ],
  [
    "The League Office",
    "Pope's Court",
    1,
    "1890-10-09",
    [H, W, "Jabez Wilson"],
    "A street full of red heads, and one chosen.",
    `Wilson's assistant, a sharp young fellow named Vincent Spaulding, who came to him for half wages, had shown him the advertisement and urged him to apply. On the Monday, Fleet Street was choked with red-headed folk from every part of London: every shade of colour, straw, lemon, orange, brick, Irish-setter, liver, clay. Spaulding pushed and pulled and butted until they reached the office.

Inside sat a small man with a head that was even redder than Wilson's. He turned down every candidate with some fault until Wilson came in. Then he grew suddenly enthusiastic, shook Wilson's hand, and seized his hair with both hands and tugged until Wilson yelled, to make sure it was no wig. "You will excuse me," he said, "but we have to be careful, for we have twice been deceived by wigs and once by paint."

The job was to sit in the office from ten until two every day and copy out the Encyclopaedia Britannica. He must not leave the building during those hours, on pain of losing the post for ever. Spaulding, he was told, could mind the shop, for the pawnbroking business was mostly done in the evenings anyway.`,
  ],
  [
    "The League Is Dissolved",
    "221B Baker Street",
    1,
    "1890-10-09",
    [H, W, "Jabez Wilson"],
    "Eight weeks of copying, then a card on a locked door.",
    `For eight weeks Wilson went every morning with his pens and foolscap, and every Saturday Duncan Ross paid him four golden sovereigns. He copied Abbots and Archery and Armour and Architecture and Attica, and hoped with diligence to reach the Bs before long. Then this very morning he found the door locked, with a little square of cardboard hammered onto the middle of the panel:

THE RED-HEADED LEAGUE IS DISSOLVED. October 9, 1890.

Holmes and Watson survey the card and burst into a roar of laughter. Wilson flushes up to the roots of his flaming head. Holmes apologises and asks what he did next. The landlord of the building had never heard of any League, and said the red-headed man was a solicitor named William Morris, who had moved out only yesterday. The new address was a factory of artificial knee-caps, where nobody had heard of him either.

Holmes asks about the assistant. Spaulding is about thirty, small, stout-built, very quick, no hair on his face, with a white splash of acid upon his forehead. His ears are pierced for earrings. He is fond of photography, and is forever diving down into the cellar to develop his pictures.`,
  ],
  [
    "A Three-Pipe Problem",
    "221B Baker Street",
    1,
    "1890-10-09",
    [H, W],
    "Holmes sits very still and thinks.",
    `When Wilson has gone, Holmes asks Watson what he makes of it. Watson confesses he can make nothing at all. "As a rule," says Holmes, "the more bizarre a thing is, the less mysterious it proves to be. It is your commonplace, featureless crimes which are really puzzling, just as a commonplace face is the most difficult to identify." He must be prompt over this matter.

"What are you going to do, then?" asks Watson.

"To smoke," he answers. "It is quite a three-pipe problem, and I beg that you won't speak to me for fifty minutes."

He curls himself up in his chair, with his thin knees drawn up to his hawk-like nose, and sits there with his eyes closed and his black clay pipe thrusting out like the bill of some strange bird. Watson has come to the conclusion that he has dropped asleep, and indeed is nodding himself, when Holmes suddenly springs out of his chair with the gesture of a man who has made up his mind, and puts his pipe down upon the mantelpiece.

"Sarasate plays at St James's Hall this afternoon," he remarks. "Could your patients spare you for a few hours?"`,
  ],
  [
    "Saxe-Coburg Square",
    "Saxe-Coburg Square",
    1,
    "1890-10-09",
    [H, W, "Vincent Spaulding"],
    "Holmes taps the pavement and studies a pair of trouser knees.",
    `They travel by Underground to Aldersgate and walk to Saxe-Coburg Square, a poky, little, shabby-genteel place with four lines of dingy two-storeyed brick houses looking out into a small railed-in enclosure of weedy grass. Three gilt balls and a brown board with JABEZ WILSON in white letters announce the pawnshop on the corner.

Holmes stops in front of it with his head on one side and looks it all over, his eyes shining brightly between puckered lids. Then he walks slowly up the street and down again, still looking keenly at the houses. Finally he returns to the pawnbroker's and thumps vigorously on the pavement with his stick two or three times. Then he goes up to the door and knocks. It is opened at once by a bright-looking, clean-shaven young fellow, who asks him to step in. Holmes asks only the way to the Strand, and the door is shut.

"Smart fellow, that," says Holmes. "He is, in my judgement, the fourth smartest man in London, and for daring I am not sure that he has not a claim to be third." He did not want to see the assistant's face. He wanted to see the knees of his trousers.`,
  ],
  [
    "The Bank Behind the Square",
    "Saxe-Coburg Square",
    1,
    "1890-10-09",
    [H, W],
    "The street at the back tells the story.",
    `Holmes leads Watson round the corner. The road behind the retired square is one of the main arteries that convey the traffic of the City to the north and west, blocked with an immense stream of commerce. It is difficult to realise, as they look at the line of fine shops and stately business premises, that they really abut on the faded and stagnant square they have just left.

"Let me see," says Holmes, standing at the corner and glancing along the line. "I should like just to remember the order of the houses here. It is a hobby of mine to have an exact knowledge of London. There is Mortimer's, the tobacconist, the little newspaper shop, the Coburg branch of the City and Suburban Bank, the Vegetarian Restaurant, and McFarlane's carriage-building depot."

Then he spends the afternoon in the stalls at St James's Hall, wrapped in the most perfect happiness, gently waving his long, thin fingers in time to the music. Watson, watching that dreamy languid face, thinks how terrible it would be for the criminals he is about to hunt down. At the door, Holmes tells him the affair is serious: a considerable crime is in contemplation, and it will be tonight. He should bring his army revolver.`,
  ],
  [
    "In the Cellar",
    "The City and Suburban Bank",
    1,
    "1890-10-09",
    [H, W, "Peter Jones", "Mr Merryweather"],
    "Waiting in the dark among crates of French gold.",
    `At ten that night Watson finds two cabs at the door in Baker Street. Peter Jones, the official police agent, and a long, thin, sad-faced man named Merryweather, a director of the City and Suburban Bank, are waiting with Holmes. Merryweather grumbles that he is missing his rubber for the first time in twenty-seven years.

"I think you will find," says Holmes, "that you will play for a higher stake tonight than you have ever done yet. For you, Mr Merryweather, the stake will be some thirty thousand pounds; and for you, Jones, it will be the man upon whom you wish to lay your hands." That man is John Clay, murderer, thief, smasher and forger, the grandson of a royal duke.

They go down into the bank's vault, a huge cellar piled all round with crates and massive boxes. The bank has lately borrowed thirty thousand napoleons from the Bank of France, and they are still packed in lead foil in the crates. Holmes drops to his knees with a lantern and a magnifying lens and examines the cracks between the flagstones. Then he shuts the slide of the lantern, and they wait in absolute darkness, Watson with his pistol cocked on the crate before him.`,
  ],
  [
    "The Flagstone Lifts",
    "The City and Suburban Bank",
    1,
    "1890-10-10",
    [H, W, "John Clay", "Peter Jones"],
    "John Clay comes up through the floor.",
    `An hour and a quarter crawls by. Then Watson sees a glint of light in the floor. A gash appears between the stones; a white, almost womanly hand gropes about in the centre of the little area of light. It withdraws. With a rending, tearing sound, one of the broad white stones turns over on its side and leaves a square, gaping hole. Over the edge peeps a clean-cut boyish face, and then the young man draws himself up, with a companion with a shock of very red hair behind him.

Holmes springs out and seizes the intruder by the collar. The red-headed companion dives down the hole and is taken by the men waiting at the shop door. The young man draws a revolver; Holmes's hunting crop comes down on his wrist and the pistol clinks on the stone floor.

"It's no use, John Clay," says Holmes blandly. "You have no chance at all."

Later, over whisky and soda in Baker Street, Holmes explains. The League was a way to get the pawnbroker out of his shop for four hours a day while Spaulding, who was Clay, dug a tunnel from the cellar towards the bank. The worn knees gave away the digging, and the card on the door told him the tunnel was finished. Life, he says, is one long effort to escape from the commonplaces of existence.`,
  ],
];

export const BOSCOMBE: HolmesSlot[] = [
  [
    "A Telegram at Breakfast",
    "Paddington",
    2,
    "1889-06-03",
    [H, W],
    "A son accused of killing his father by a pool.",
    `Watson and his wife are at breakfast when a telegram arrives from Holmes: have you a couple of days to spare? He has just been wired for from the west of England in connection with the Boscombe Valley tragedy. Air and scenery perfect. Leave Paddington by the 11.15. Mrs Watson insists that he go; he is looking a little pale, and the change would do him good.

Holmes, in a long grey travelling cloak and close-fitting cloth cap, paces the platform, and in the carriage he rummages through a heap of papers and explains. In Herefordshire there is a large landowner, John Turner, who made his money in Australia. One of his farms is let to Charles McCarthy, also an Australian. On the afternoon of the third of June, McCarthy walked to the Boscombe Pool and was found dead there, his head beaten in by some heavy blunt weapon. His son, James, had been seen going the same way with a gun. He was found with his father's body and arrested.

"Circumstantial evidence is a very tricky thing," says Holmes. "It may seem to point very straight to one thing, but if you shift your own point of view a little, you may find it pointing in an equally uncompromising manner to something entirely different."`,
  ],
  [
    "The Son's Statement",
    "Ross",
    2,
    "1889-06-04",
    [H, W, "James McCarthy"],
    "A quarrel, a cry of Cooee, and a dying word.",
    `Holmes reads out the son's statement to the inquest. James had been away in Bristol and returned that morning. Walking to the pool to shoot rabbits, he heard a cry of "Cooee!", which was a usual signal between his father and himself. He found his father standing by the pool. They had a violent quarrel, and he turned away. Not a hundred yards off he heard a hideous outcry and ran back to find his father dying on the ground.

His father, he said, muttered a few words, something about a rat. James would not say what the quarrel had been about. As he knelt by the body, he thought he saw something grey lying on the ground to the left, a coat or perhaps a plaid; when he rose and looked again, it was gone.

The coroner thinks it damning: the cry for a son who was supposed to be in Bristol, the refusal to explain the quarrel, the dying reference to a rat, and the vanishing cloth. Holmes thinks the opposite. "The coroner has been at some pains to put the strongest points in the young man's favour." If James were guilty, surely he would have invented a better story.`,
  ],
  [
    "Miss Turner's Faith",
    "Ross",
    2,
    "1889-06-04",
    [H, W, "Alice Turner", "Inspector Lestrade"],
    "The landowner's daughter is sure he is innocent.",
    `At the little town of Ross, Inspector Lestrade of Scotland Yard, lean and ferret-like, meets them at the station. He has been retained by the defence, and he thinks the case as plain as a pikestaff. Holmes says he wishes to see the ground, and Lestrade smiles at the notion.

At the hotel a young lady bursts in, one of the most lovely Watson has ever seen, with violet eyes shining and her lips parted. Miss Alice Turner, daughter of the great landowner. She knows James did not do it. They have known each other since they were little children, and she knows his faults as no one else does; he is too tender-hearted to hurt a fly.

She knows too what the quarrel was about. Mr McCarthy was very anxious that there should be a marriage between James and herself. James would not hear of it, and her own father was very much against the match. Her father, she adds, is unwell: the shock has broken him down, and he has been weak for years, since his time at the Victoria diggings. Holmes notes the phrase, and asks whether her father saw Mr McCarthy that day. No, she says. She begs him to save James, and leaves in tears.`,
  ],
  [
    "The Prisoner's Secret",
    "Hereford Gaol",
    2,
    "1889-06-04",
    [H, "James McCarthy", "Inspector Lestrade"],
    "James has a wife already.",
    `Holmes visits James McCarthy in Hereford gaol and comes back with a piece of news that changes everything. The young man is madly, insanely, in love with Miss Turner. But some years ago, when he was only a lad and before he had been sent away to school, he fell into the clutches of a barmaid in Bristol and married her at a registry office. No one knows of it. He could not marry Miss Turner and he could not tell his father why, which is why the quarrel was so bitter.

Now the barmaid, learning that he is in serious trouble and likely to be hanged, has written to say that she has a husband already in the Bermuda Dockyard, so there is no real tie between them. That bit of news, Holmes says, has consoled young McCarthy for all he has suffered.

"But if he is innocent, who has done it?" asks Watson.

"Ah, who? I would call your attention very particularly to two points. One is that the murdered man had an appointment with someone at the pool, and that the someone could not have been his son, for his son was away. The second is that the murdered man cried Cooee before he knew that his son had returned."`,
  ],
  [
    "The Ground by the Pool",
    "Boscombe Pool",
    2,
    "1889-06-05",
    [H, W, "Inspector Lestrade"],
    "Footprints, a tall man, a limp, and ash.",
    `The next morning they walk with Lestrade to Boscombe Pool, a little reed-girt sheet of water in the woods between the Turner estate and the McCarthy farm. Holmes is transformed. His face flushes and darkens, his brows draw into two hard black lines, his eyes shine out from beneath them with a steely glitter. He goes down on his face in the marshy ground, ignoring Lestrade's questions, muttering to himself.

He finds the son's footprints, twice, once walking and once running. He finds the father's, pacing up and down. He finds other tracks: a man who is tall, left-handed, limps with the right leg, wears thick-soled shooting boots and a grey cloak, smokes Indian cigars, uses a cigar-holder, and carries a blunt penknife in his pocket. He picks up a jagged stone among the moss, and says it is the weapon: the grass was growing under it, so it had lain there only a few days.

Lestrade laughs. "I am a practical man," he says, "and I shall go on collecting my facts. You may find it harder to tackle the facts." Holmes answers quietly that he will work in his own way. The ash he picks up behind a tree is from an Indian cigar. The man waited there.`,
  ],
  [
    "A Rat",
    "The Hotel at Ross",
    2,
    "1889-06-05",
    [H, W],
    "Ballarat.",
    `Back at the hotel Holmes lights his pipe and explains the dying man's words. McCarthy had lived in Australia. "Cooee" is an Australian cry, and the man he expected to meet at the pool was someone who would know it. What, then, of the rat?

Holmes takes a folded paper from his pocket and flattens it on the table. It is a map of the colony of Victoria. He wired to Bristol for it last night. He puts his hand over part of the map. "What do you read?" Watson reads "ARAT". Holmes lifts his hand. "And now?" "BALLARAT."

"Quite so. That was the word the man uttered, and of which his son only caught the last two syllables. He was trying to utter the name of his murderer. So and so, of Ballarat." The grey garment is the third point. If the son's account is true, the murderer dropped his cloak as he fled and went back for it while the son was kneeling over his father. We have a tall, left-handed, limping man from Ballarat who smokes Indian cigars and lives near enough to the pool to have heard of the meeting.

"Then who?" Watson begins, and a waiter opens the door to announce Mr John Turner.`,
  ],
  [
    "Black Jack of Ballarat",
    "The Hotel at Ross",
    2,
    "1889-06-05",
    [H, W, "John Turner"],
    "A dying man confesses a lifetime of blackmail.",
    `The man who enters walks slowly, with a limping step and bowed shoulders. His face is deeply lined and craggy, yet his tangled beard and grizzled hair give him an air of dignity and power. His lips and the corners of his nostrils are tinged with blue. He is dying, and he knows it.

"I know all about McCarthy," says Holmes gently. Turner sinks his face into his hands. He will tell it. In the early sixties he was a young, hot-blooded chap on the gold diggings, and fell among bad companions. He took to the bush and became a highwayman: Black Jack of Ballarat. They robbed a gold convoy. He spared the driver, one Charles McCarthy, and came home rich.

McCarthy found him years later in England. "We're a family now, you and I," McCarthy had said. He had settled on Turner's best land, free, and had bled him ever since. Then he demanded Turner's daughter for his son. Turner would not have his blood mingled with that man's. He met McCarthy at the pool to settle it, heard him urge his son to marry Alice as though she were a woman of the streets, and struck him down.

"I have not a month to live," he says. "I would rather die under my own roof than in a gaol."`,
  ],
  [
    "Mercy",
    "Boscombe Valley",
    2,
    "1889-06-06",
    [H, W, "John Turner", "James McCarthy", "Alice Turner"],
    "Holmes lets a higher court decide.",
    `Holmes considers. "I am no official agent," he says. "I understand that your daughter's happiness and James McCarthy's freedom both hang on this. I will keep your confession. If James is condemned at the assizes, I shall be forced to use it. If not, it shall never be seen by mortal eye, and your secret, whether you be alive or dead, shall be safe with us."

Turner signs the paper, and the old man stumbles from the room.

"God help us," says Holmes after a long silence. "Why does fate play such tricks with poor, helpless worms? I never hear of such a case as this that I do not think of Baxter's words, and say, there, but for the grace of God, goes Sherlock Holmes."

James McCarthy is acquitted at the assizes on the strength of a number of objections that Holmes draws up and submits to the defending counsel. Old Turner lives for seven months after their interview, and is now dead. There is every prospect that the son and daughter may come to live happily together, in ignorance of the black cloud which rests upon their past. Watson writes that he does not know that he ever liked Holmes better than on that morning.`,
  ],
];
