// Dracula re-cast as a forty-scene screenplay, condensed in the program's own words from the
// public-domain novel of 1897. Each scene has one stacked beat of analysis; some beats carry a
// note or a thread tag on their first sentence.

/**
 * [title, location, date zone, day, characters, synopsis, screenplay, beat, tag?]. A tag is a
 * note's text or "<type>:<thread id>"; it marks the beat's first sentence.
 */
export type DraculaScene = [
  string,
  string,
  number,
  string,
  string[],
  string,
  string,
  string,
  string?,
];

const J = "Jonathan Harker";
const C = "Count Dracula";
const M = "Mina Harker";
const L = "Lucy Westenra";
const V = "Abraham Van Helsing";
const S = "John Seward";
const A = "Arthur Holmwood";
const Q = "Quincey Morris";

export const DRACULA_SCENES: DraculaScene[] = [
  [
    "Bistritz",
    "Bistritz",
    0,
    "1893-05-04",
    [J],
    "A crucifix from a stranger.",
    `EXT. BISTRITZ, GOLDEN KRONE HOTEL - DAY

Carpathian peaks behind steep roofs. JONATHAN HARKER, 20s, a young English solicitor with a leather case of deeds, steps down from the train and checks a letter against the hotel sign.

INT. GOLDEN KRONE HOTEL - DAY

The LANDLADY, elderly, reads the letter he hands her. Her hands begin to shake. She crosses herself.

LANDLADY
Must you go? Tonight is the eve of Saint George's Day. When the clock strikes midnight, all the evil things in the world will have full sway.

JONATHAN
(polite, amused)
I have business with the Count. It cannot wait.

She kneels, begs him. He gently raises her. She takes the crucifix from her own neck and fastens it around his.

LANDLADY
For your mother's sake.

He does not know what to do with it. He lets it stay.

EXT. HOTEL YARD - DAY

A coach fills with passengers. As it pulls away, the crowd at the inn door makes the sign of the cross and points two fingers at him. Jonathan, puzzled, writes in his journal as the horses pick up speed.`,
    "The warning scene: the locals know and will not say. The crucifix is the film's first object and its first plant.",
    "plant:dr-pp-crucifix",
  ],
  [
    "The Borgo Pass",
    "The Borgo Pass",
    0,
    "1893-05-04",
    [J, C],
    "A driver with red eyes and cold hands.",
    `EXT. BORGO PASS - NIGHT

The mountain road narrows under black pines. The coach halts. The PASSENGERS mutter and press rosaries into Jonathan's hands. A CALECHE drawn by four black horses swings out of the dark. Its DRIVER, tall, long brown beard, hat pulled low, eyes that catch the lamplight red.

DRIVER
You are early tonight, my friend. The Herr goes to my master.

He lifts Jonathan's bag into the caleche with one hand, and Jonathan with the other, a grip like steel. The coach flees the other way.

EXT. MOUNTAIN ROAD - NIGHT

Wolves howl on both sides. The caleche circles and doubles back along the same road. Blue flames flicker among the rocks; the driver climbs down to each one and piles stones on the spot. Once he stands between Jonathan and the light, and the flame does not waver.

A ring of WOLVES closes on the horses. The driver raises his arms, speaks one word. The wolves fall back into the dark.

Jonathan grips the crucifix through his shirt and says nothing at all.`,
    "Dracula drives his own guest; the audience may guess before Jonathan does. Play the wolves' obedience without comment.",
  ],
  [
    "The Castle Door",
    "Castle Dracula",
    0,
    "1893-05-05",
    [J, C],
    "Welcome, of your own free will.",
    `EXT. CASTLE DRACULA, COURTYARD - NIGHT

A ruined castle against a sky of racing cloud. The caleche drops Jonathan before a huge iron-studded door and vanishes. No light. No bell. He waits.

Bolts scrape. The door swings open. COUNT DRACULA, tall, old, clean-shaven but for a long white moustache, dressed in black from head to foot, holds up an antique silver lamp.

DRACULA
Welcome to my house. Enter freely and of your own will.

Jonathan steps over the threshold. The Count seizes his hand in a grip so cold it might be a dead man's.

DRACULA (CONT'D)
Come freely. Go safely. And leave something of the happiness you bring.

INT. CASTLE DRACULA, DINING ROOM - NIGHT

A fire, a table set for one. Roast chicken, cheese, old Tokay.

DRACULA
You will pardon me that I do not join you. I have dined already, and I do not sup.

Jonathan eats. The Count watches. In the firelight Jonathan notices the Count's hands: broad, squat fingers, hair in the centre of the palm, nails long and cut to a sharp point. When the Count leans near, his breath is rank. Jonathan shudders and cannot hide it. The Count draws back, smiling, showing sharp white teeth.`,
    "The invitation is the rule the film will keep: evil must be let in. Stage the threshold clearly.",
    "knowledge:dr-kn-invite",
  ],
  [
    "The Shaving Mirror",
    "Castle Dracula",
    0,
    "1893-05-08",
    [J, C],
    "No reflection, and a wound that excites him.",
    `INT. CASTLE DRACULA, JONATHAN'S ROOM - MORNING

Grey daylight. Jonathan hangs a small shaving mirror by the window and lathers his face. In the glass: the room behind him, the door, the bed.

A hand settles on his shoulder.

DRACULA (O.S.)
Good morning.

Jonathan starts; the razor nicks his chin. He looks into the mirror. The whole room is there behind him. The Count is not.

He turns. The Count stands at his shoulder. He turns back. The mirror shows only Jonathan, a line of blood running down his chin.

The Count sees the blood. His eyes blaze with a sudden fury. His hand lunges for Jonathan's throat and touches the beads of the crucifix. The fury vanishes as fast as it came.

DRACULA
Take care how you cut yourself. It is more dangerous than you think in this country.

He seizes the shaving mirror, opens the window and flings it out. It smashes on the stones of the courtyard far below.

DRACULA (CONT'D)
A wretched thing. A foul bauble of man's vanity. Away with it.

He leaves. Jonathan stands with the razor in his hand and blood on his collar.`,
    "The mirror reveal belongs to the audience and Jonathan at once. The crucifix pays off for the first time.",
    "The plant from Bistritz saves him here: hold on his hand, then the Count's recoil.",
  ],
  [
    "The Wall",
    "Castle Dracula",
    0,
    "1893-05-15",
    [J, C],
    "A prisoner watches his host crawl down the castle wall.",
    `INT. CASTLE DRACULA, CORRIDORS - DAY

Jonathan tries every door. Locked, locked, locked. The windows look out over sheer drops into forest. There is no way out.

JONATHAN (V.O.)
The castle is a veritable prison, and I am a prisoner.

INT. CASTLE DRACULA, LIBRARY - NIGHT

The Count, genial, asks endless questions about London: streets, law, the buying of houses. He has bought an estate called Carfax, beside an asylum. He asks Jonathan to write letters home dated weeks ahead, saying he is well and leaving soon.

EXT. CASTLE DRACULA, SOUTH WALL - NIGHT

From his window Jonathan sees the Count's head emerge from a window below. Then his whole body. The Count crawls out, face down, and creeps down the sheer castle wall over the dreadful abyss, his cloak spreading around him like great wings, moving as a lizard moves along a wall.

Jonathan clamps his hand over his mouth.

JONATHAN (V.O.)
What manner of man is this, or what manner of creature is it in the semblance of man?`,
    "The film's second reveal and its turn to horror. The letters dated ahead tell us he expects Jonathan to die.",
  ],
  [
    "The Three Women",
    "Castle Dracula",
    0,
    "1893-05-16",
    [J, C],
    "Asleep where he was told never to sleep.",
    `INT. CASTLE DRACULA, DISUSED WING - NIGHT

Moonlight through tall windows, dust thick on old furniture. Against the Count's warning, Jonathan falls asleep on a couch here, where ladies once sat.

He wakes, or thinks he wakes. THREE WOMEN stand in the moonlight. They cast no shadows on the floor. Two dark, one fair, all with brilliant white teeth and red lips.

FAIR WOMAN
He is young and strong. There are kisses for us all.

The fair woman kneels over him. He feels her breath on his neck, the hard touch of teeth at his throat. He cannot move. He does not want to move.

A blast of fury fills the room. The Count is there, hurling the woman aside by her neck, his eyes blazing red.

DRACULA
How dare you touch him, any of you? This man belongs to me.

FAIR WOMAN
(mocking)
You yourself never loved. You never love.

The Count drops a bag on the floor. Inside it something moves, and a half-smothered cry comes from it, like a child's. The women close around the bag. Jonathan's eyes roll back and he sinks into darkness.`,
    "Desire and dread in one image. The bag is never opened on screen; the sound is enough.",
    "He claims Jonathan, not to save him but to keep him. Play the line cold.",
  ],
  [
    "The Boxes of Earth",
    "Castle Dracula",
    0,
    "1893-06-25",
    [J, C],
    "The Count asleep in a coffin of earth, full of new blood.",
    `EXT. CASTLE DRACULA, WALL - DAY

Jonathan climbs out of his window in his socks and edges along the wall, exactly as he saw the Count do, and drops through the Count's window.

INT. CASTLE DRACULA, CHAPEL VAULT - DAY

A ruined chapel, its floor broken open. Fifty great wooden boxes stand in rows, each half full of fresh-dug earth. In one of them lies the Count.

He is neither dead nor asleep. His eyes are open and stony. His lips are redder than before and drops of fresh blood trickle from the corners of his mouth. His face seems younger, the white hair now dark and grey.

Jonathan seizes a shovel and swings it at the hateful face. The head turns; the blazing eyes fix on him. The blade glances off, leaving a gash on the forehead. The lid falls shut.

EXT. CASTLE DRACULA, COURTYARD - DAY

From above Jonathan watches Szgany gypsies load the boxes onto wagons. Cracks of whips. The wagons roll away down the road to the coast.

JONATHAN (V.O.)
He is going to London, where he may, for centuries to come, satiate his lust for blood among its teeming millions.`,
    "The midpoint of the castle act: the monster must travel in his own earth. That rule drives the whole hunt.",
    "plant:dr-pp-boxes",
  ],
  [
    "Escape",
    "Castle Dracula",
    0,
    "1893-06-30",
    [J],
    "Jonathan climbs down the wall himself.",
    `INT. CASTLE DRACULA, JONATHAN'S ROOM - DAWN

The last of his forward-dated letters is gone. The Count has said he leaves tomorrow. Outside the door, the three women's laughter.

JONATHAN
(writing, fast)
I shall try to scale the castle wall farther than I have yet attempted. I shall take some of the gold with me.

He stuffs his journal inside his coat.

EXT. CASTLE DRACULA, WALL - DAWN

He climbs out. No cloak, no wings: fingertips and boot toes in the crumbling mortar. Below, the precipice and the forest, a river glinting far off.

JONATHAN (V.O.)
At least God's mercy is better than that of these monsters. And the precipice is steep and high. At its foot a man may sleep, as a man.

He lowers himself down. A stone breaks in his hand. He hangs by one arm. Finds a hold. Goes on.

Hold on the castle wall, empty, in the rising sun.

CUT TO:

EXT. BUDAPEST, HOSPITAL OF SAINT JOSEPH AND SAINTE MARY - DAY (LATER)

A NUN writes a letter at a bedside. In the bed, a thin, white-haired young man stares at the ceiling: Jonathan, alive, unrecognisable.`,
    "Act One closes on a man who has become his enemy's mirror to escape him. The cut to the hospital leaves his fate open.",
    "Jonathan climbs as the Count climbed: the same wall, the opposite direction.",
  ],
  [
    "Whitby",
    "Whitby",
    1,
    "1893-07-24",
    [M, L],
    "Two friends on a clifftop, and a seat among the graves.",
    `EXT. WHITBY, EAST CLIFF - DAY

Sea wind, gulls, the ruined abbey against a bright sky. MINA MURRAY, 20s, an assistant schoolmistress, practises shorthand on a bench in the churchyard above the harbour. LUCY WESTENRA, 19, lovely, restless, sits beside her and steals the notebook.

LUCY
You write everything down. One day I shall read it all.

MINA
You shall have to learn shorthand first. Jonathan is learning it, so we may keep our journals secret from everyone but each other.

Her face clouds. No letter from Jonathan for a month.

An OLD SAILOR, MR SWALES, hobbles up and sits with them. Half the graves, he says, are empty. The names on the stones are of men lost at sea, and the sea has never given them back.

SWALES
Lies, all lies. Aye, and the Judgement Day will find 'em tumbling over each other, trying to drag their stones with them.

LUCY
(laughing)
Then this seat is on a suicide's grave.

SWALES
So it is, miss. And you'll be none the worse for it.

Lucy laughs again. Mina, watching the sea, does not.`,
    "The film's second world, bright where the castle was dark. The seat among the graves is where evil will find Lucy.",
    "The seat returns in the sleepwalking scene: frame it the same way both times.",
  ],
  [
    "Three Proposals",
    "Hillingham",
    1,
    "1893-05-24",
    [L, S, A, Q],
    "Three men ask for Lucy in one day.",
    `INT. HILLINGHAM, DRAWING ROOM - DAY (FLASHBACK)

Lucy's London house, two months earlier. Sun through lace.

DR JOHN SEWARD, 29, head of a lunatic asylum, nervous, fidgets with a surgical lancet while he proposes. Lucy, kindly, says no. There is someone else. He thanks her and leaves with great dignity.

LATER

QUINCEY MORRIS, a tall Texan with a soft drawl and a Bowie knife on his belt, proposes with a joke and a story. She tells him no, and cries. He takes her hand.

QUINCEY
Little girl, I know your heart is given. Just tell me which fellow, and I'll be his friend for ever.

LATER

ARTHUR HOLMWOOD, heir to a lordship, handsome, simple, asks. She says yes before he finishes.

INT. HILLINGHAM, LUCY'S BEDROOM - NIGHT

Lucy writes to Mina by candlelight.

LUCY
(writing)
Why can't they let a girl marry three men, or as many as want her, and save all this trouble?

She laughs at herself and blots the page. Outside the window, very faintly, something flutters against the glass and is gone.`,
    "Three suitors, three friends: the film's fellowship is formed from a love story. Each will give her his blood.",
  ],
  [
    "The Demeter",
    "Whitby",
    1,
    "1893-08-08",
    [M],
    "A dead captain lashed to the wheel, and a great dog.",
    `EXT. WHITBY HARBOUR - NIGHT

A storm out of a clear sky. Waves break over the piers; the crowds on the East Cliff hold their hats. Searchlights sweep the sea.

Out of the spray comes a Russian schooner under full sail, running straight for the harbour mouth at a terrible speed. No one is on deck but one figure at the wheel.

The ship drives onto the sand under the East Cliff with a crash of timber. As it strikes, an immense DOG springs up from below, leaps from the bow onto the sand, and bounds up the cliff towards the churchyard. It is lost in the darkness.

EXT. DEMETER, DECK - NIGHT

COASTGUARDS climb aboard with lanterns. The CAPTAIN is lashed to the wheel, his hands tied one over the other, a crucifix wound into the rope. He is dead. Below, in the hold, nothing but fifty wooden boxes of earth, consigned to a Whitby solicitor.

INT. WHITBY, TOWN HALL - DAY

The ship's log is read aloud. Crewmen vanished one by one on the voyage. A tall, thin man seen on deck who was not of the crew.

COASTGUARD
(reading)
"Last entry. I shall baffle this fiend or monster. God and the Blessed Virgin and the saints help a poor ignorant soul trying to do his duty."`,
    "The arrival, told as spectacle. Mina hears of it from the cliff. The boxes come ashore in the next cut.",
    "The Count arrives in England as an animal: no face, no name, only the leap.",
  ],
  [
    "The Seat on the Cliff",
    "Whitby Churchyard",
    1,
    "1893-08-11",
    [M, L, C],
    "Lucy sleepwalks; something bends over her.",
    `INT. WHITBY, MINA AND LUCY'S ROOMS - NIGHT

Mina wakes. Lucy's bed is empty. The street door stands open. Mina throws a shawl over her nightgown and runs.

EXT. WHITBY, CHURCH STEPS - NIGHT

One hundred and ninety-nine steps up to the churchyard. Clouds race across a full moon. Mina climbs, panting.

EXT. WHITBY CHURCHYARD - NIGHT

Moonlight falls on the suicide's seat. Lucy is there, half reclining, white in her nightgown. Something long and black bends over her.

MINA
Lucy! Lucy!

The figure raises its head. A white face. Red, gleaming eyes. A cloud crosses the moon. When the light returns, Lucy is alone.

Mina reaches her. Lucy is breathing in long, heavy gasps, her hand at her throat. Mina wraps her in the shawl and pins it at her neck with a safety pin. Lucy does not wake. Mina guides her home barefoot over the stones.

INT. WHITBY, LUCY'S ROOM - DAWN

Lucy asleep. Mina looks at her throat: two tiny red points, like pinpricks.

MINA
(to herself)
The pin. I must have pricked her with the pin.`,
    "Mina explains the marks away, as everyone will for weeks. The audience cannot.",
    "sq:dr-sq-lucy",
  ],
  [
    "The Zoophagous Patient",
    "Seward's Asylum",
    1,
    "1893-06-05",
    [S, "Renfield"],
    "Flies, spiders, sparrows, and a theory.",
    `INT. SEWARD'S ASYLUM, RENFIELD'S CELL - DAY

A whitewashed cell. RENFIELD, 59, sanguine, restless, sits among little boxes and saucers of sugar. Flies swarm around him. Seward watches through the grille and writes in a phonograph.

SEWARD
(into phonograph)
He has some deep-set purpose of his own. He is feeding the flies to spiders. Now he is feeding the spiders to sparrows.

INT. RENFIELD'S CELL - LATER

Renfield, beaming, asks Seward for a kitten. A nice little sleek playful kitten, that he can teach and feed and feed and feed.

SEWARD
You may have a sparrow.

Renfield's face darkens. Seward leaves. The ATTENDANT reports later: the sparrows are gone. Renfield has eaten them raw. He vomited feathers.

SEWARD
(into phonograph)
My homicidal maniac is of a peculiar kind. He has a theory that he can absorb the life of living things. I shall call him a zoophagous, a life-eating maniac.

INT. ASYLUM, CORRIDOR - NIGHT

Renfield at his window, face pressed to the bars, looking toward the old house of Carfax next door.

RENFIELD
I am here to do your bidding, Master.`,
    "Renfield is a barometer: his moods track the Count's comings and goings. Cut to him whenever the Count is near.",
    "The first time he says 'Master': nobody in the asylum knows whom he means. Hold it in the wide.",
  ],
  [
    "Budapest",
    "Budapest",
    1,
    "1893-08-24",
    [M, J],
    "Mina marries a broken man and keeps his secret.",
    `INT. BUDAPEST, HOSPITAL - DAY

Sister AGATHA leads Mina down a ward of white beds. Jonathan lies there, grey-haired, staring. He knows her at once and weeps.

JONATHAN
I have had a great shock. I cannot tell whether it was real or the dreams of a madman.

He holds out his journal, tied with ribbon.

JONATHAN (CONT'D)
The secret is here, and I do not want to know it. Take it. Keep it or read it, as you like, but never let me know unless some solemn duty should come upon me.

Mina takes the book. She does not untie the ribbon.

INT. HOSPITAL CHAPEL - DAY

A small wedding. Jonathan in a chair, Mina at his side, a CHAPLAIN, two nuns as witnesses. Afterwards Mina wraps the journal in white paper, ties it with blue ribbon from her neck, and seals the knot with her wedding ring in wax.

MINA
This is the sign of our trust. I shall never open it unless it be for your dear sake.

Jonathan kisses her hand. Outside, bells.`,
    "The sealed journal is the film's ticking secret. When it is opened, the hunt begins.",
  ],
  [
    "Renfield Escapes",
    "Carfax",
    1,
    "1893-08-19",
    [S, "Renfield"],
    "The madman runs to the empty house next door.",
    `INT. SEWARD'S ASYLUM, CORRIDOR - NIGHT

An ATTENDANT pounds on Seward's door.

ATTENDANT
He's out, sir. Renfield. Through the window.

EXT. ASYLUM GROUNDS - NIGHT

Seward runs across the wet lawn in his shirtsleeves, the attendants behind him with lanterns. A white figure scrambles over the high wall that divides the asylum from the grounds of Carfax.

EXT. CARFAX, CHAPEL DOOR - NIGHT

Seward drops down on the far side. The old house is dark, its windows shuttered. Renfield is pressed flat against the iron-bound door of the ruined chapel, his cheek to the wood, talking to someone inside.

RENFIELD
I am here to do your bidding, Master. I am your slave, and you will reward me, for I shall be faithful. I have worshipped you long and afar off. Now that you are near, I await your commands.

SEWARD
Renfield.

The madman turns on him like a tiger. It takes four men to hold him. They carry him back in a strait waistcoat, still shouting that he will be patient, that the Master is at hand.

Above the house, a big bat flits across the face of the moon, heading west.`,
    "Renfield's worship at the chapel door is the first sign the Count has reached London. Nobody but the audience hears whom he serves.",
    "Renfield at the door names what the Count has promised him: repeat the promise in the baptism scene.",
  ],
  [
    "Wasting",
    "Hillingham",
    2,
    "1893-09-02",
    [L, S, A],
    "Lucy is bloodless, and no one knows why.",
    `INT. HILLINGHAM, LUCY'S BEDROOM - DAY

Lucy back in London, pale as wax, her lips bloodless, her gums drawn back. Arthur sits by her bed and holds her hand. Seward examines her: pulse, breath, the marks at her throat, which he takes for scratches.

SEWARD
There is no disease I know of. Her blood is sound, but she is losing it. From where?

EXT. HILLINGHAM, GARDEN - DAY

Arthur walks Seward out.

ARTHUR
Jack, she's everything. Find out what it is.

SEWARD
I have written to my old master in Amsterdam. Professor Van Helsing. He knows as much about obscure diseases as anyone in the world.

INT. LUCY'S BEDROOM - NIGHT

Lucy alone. Wind against the window. Something flaps at the glass, a big bat. She turns her face to the pillow.

LUCY
(writing in her diary)
I had such a strange dream. Something scratching and flapping at the window. I am so tired.

She sleeps. The candle gutters.`,
    "The medical phase: the men diagnose while the audience sees the bat. Seward's phone to Amsterdam is the call to the mentor.",
    "The mentor named before he is seen. Give his name room.",
  ],
  [
    "Van Helsing",
    "Hillingham",
    2,
    "1893-09-07",
    [V, S, A, L],
    "The first transfusion.",
    `INT. HILLINGHAM, LUCY'S BEDROOM - DAY

ABRAHAM VAN HELSING, 60s, square head, bushy eyebrows, a Dutchman with a doctor's bag and a habit of gripping people by the shoulder, stands over Lucy. She is paler than ever, barely breathing.

VAN HELSING
She will die for sheer want of blood to keep the heart's action as it should be. There must be transfusion of blood at once.

Arthur bursts in.

ARTHUR
What can I do? My life is hers. I would give the last drop of blood in my body for her.

VAN HELSING
(smiling grimly)
I do not ask so much as that, not the last.

LATER

Arthur lies on a sofa beside the bed. Van Helsing works quickly with tubes and a needle, and Arthur's blood runs into Lucy's arm. Colour creeps back into her cheeks.

Van Helsing moves the black velvet band at Lucy's throat aside and looks at the two marks. He says nothing. His face is very grave.

VAN HELSING
(to Seward, low)
Say nothing of this to the young man. He is her lover, and it would frighten him.`,
    "The first of four transfusions: each of the men will give. The secret kept from Arthur is the mentor's first mistake.",
    "He sees the marks and knows: play his silence long enough for the audience to notice.",
  ],
  [
    "Garlic Flowers",
    "Hillingham",
    2,
    "1893-09-13",
    [V, L, "Mrs Westenra"],
    "A mother's kindness opens the window.",
    `INT. HILLINGHAM, LUCY'S BEDROOM - DAY

A great box arrives from Haarlem. Van Helsing unpacks it: garlic flowers, white and pungent. He rubs them around the window frames, the door, the fireplace, and twists a wreath of them around Lucy's neck.

LUCY
Oh, Professor, I believe you are only putting up a joke on me.

VAN HELSING
(very serious)
I never jest. There is grim purpose in all I do. Take care that you do not disturb this. Not even to open the window.

Lucy, amused, promises.

INT. LUCY'S BEDROOM - NIGHT

MRS WESTENRA, Lucy's frail mother, creeps in to check on her. She smells the heavy scent. The room is close and stuffy. She takes the garlic from Lucy's neck, gathers the flowers from the window frame, and opens the window to let in fresh air.

MRS WESTENRA
(whispering)
There, my darling. Now you'll sleep sweetly.

She closes the door softly. A breeze lifts the curtain.

INT. LUCY'S BEDROOM - DAWN

Van Helsing enters, sees the flowers in the waste basket, sees Lucy. He sinks into a chair and puts his face in his hands for the first time.

VAN HELSING
God! God! God! What have we done, this poor mother and us, that we are so sore beset?`,
    "Horror by kindness: no villain enters this scene, only a loving mother. The audience wants to shout at her.",
  ],
  [
    "The Wolf",
    "Hillingham",
    2,
    "1893-09-17",
    [L, "Mrs Westenra"],
    "An escaped wolf, a shattered window, a mother's heart.",
    `INT. HILLINGHAM, LUCY'S BEDROOM - NIGHT

Lucy alone, the garlic wreath around her neck. Her mother, frightened by a noise, comes to sleep beside her. Something flaps at the window. A low howl outside, very close.

Suddenly the window glass crashes inward. The lean head of a great grey WOLF thrusts through the broken pane.

Mrs Westenra sits up, sees it, clutches at the wreath around her daughter's neck and tears it away. She gives a choking cry and falls back, dead, her heart stopped.

The wolf withdraws. A cloud of fine specks drifts in through the broken window and wheels in the moonlight like dust in a sunbeam.

Lucy cannot move under the weight of her mother's body. The four MAIDS rush in, scream, and go downstairs to steady their nerves with wine. The wine is drugged. They sleep.

Lucy, alone with the dead, writes a last memorandum and hides it in her bodice.

LUCY (V.O.)
The air seems full of specks, floating and circling. What am I to do? God shield me from harm this night.

She lays her mother's body on the bed and lies down beside it, and the specks settle around her.`,
    "The set piece that breaks the defences. Keep the wolf brief; the specks of dust are the true horror.",
    "The Count enters as mist: the rule of forms, shown once clearly for the audience.",
  ],
  [
    "Lucy's Death",
    "Hillingham",
    2,
    "1893-09-20",
    [L, A, V, S],
    "A kiss refused at the last moment.",
    `INT. HILLINGHAM, LUCY'S BEDROOM - NIGHT

Lucy dying. Her face in sleep has changed: gums shrunk back, teeth longer and sharper than before. Arthur kneels by the bed. Van Helsing and Seward stand by.

Lucy opens her eyes. They are dull and hard. Her voice is soft and voluptuous, a voice Seward has never heard from her.

LUCY
Arthur! Oh, my love, I am so glad you have come! Kiss me!

Arthur bends eagerly. Van Helsing seizes him by the neck with sudden fury and hurls him across the room.

VAN HELSING
Not for your life! Not for your living soul and hers!

A spasm of rage flits across Lucy's face. Her teeth snap together. Then her eyes close, and when they open again they are her own, soft and tender. She reaches a thin hand to Van Helsing.

LUCY
My true friend. Guard him, and give me peace.

VAN HELSING
I swear it.

Arthur takes her hand. She breathes out, and is still.

SEWARD
It is all over. She is dead.

VAN HELSING
Not so. Alas, not so. It is only the beginning.`,
    "The act break turns on a kiss refused. Lucy's two voices tell the audience what she will become.",
  ],
  [
    "The Bloofer Lady",
    "Hampstead Heath",
    2,
    "1893-09-25",
    [V, S],
    "Children wandering on the Heath, wounded at the throat.",
    `INT. SEWARD'S STUDY - DAY

Van Helsing slaps a newspaper onto the desk: THE WESTMINSTER GAZETTE. A HAMPSTEAD MYSTERY.

VAN HELSING
(reading)
"Small children have wandered from home and returned the next morning, with small wounds in the throat. They say they have been with the bloofer lady." What do you make of it?

SEWARD
A dog? A rat?

VAN HELSING
They are made by Miss Lucy.

Seward stares at him as if he has gone mad.

EXT. HAMPSTEAD HEATH, EDGE OF CHURCHYARD - DUSK

The two men walk among juniper bushes and yew. A POLICEMAN carries a little CHILD out of the bushes, asleep. On her throat, two small punctures.

VAN HELSING
You do not believe. Good. I would not believe either, in your place. Tonight we shall go to the tomb, and you shall see with your own eyes.

Seward looks back at the child in the policeman's arms, and at the dark line of the churchyard wall.`,
    "The monster's victims are now the most innocent. The newspaper lets the city see what the men cannot say.",
  ],
  [
    "The Empty Tomb",
    "Hampstead Churchyard",
    2,
    "1893-09-27",
    [V, S],
    "A coffin full of nothing.",
    `EXT. HAMPSTEAD CHURCHYARD, WESTENRA TOMB - NIGHT

Fog. A lantern. Van Helsing unlocks the iron gate of the tomb with a key he has no right to, and they go down into the cold.

INT. WESTENRA TOMB - NIGHT

Lucy's coffin. Van Helsing takes a turnscrew from his bag and unscrews the lid; then he cuts through the lead beneath with a small fret-saw. He holds the lantern over the hole.

The coffin is empty.

SEWARD
Body-snatchers. An undertaker's man.

VAN HELSING
Perhaps. We shall see.

EXT. CHURCHYARD - LATER

They wait outside in the fog among the yews. Near dawn a white figure moves between the graves toward the tomb, and is lost. Van Helsing finds a child, unharmed, lying near the gate. They leave it where a policeman will find it.

INT. WESTENRA TOMB - DAY

They return at noon. Van Helsing opens the coffin again. Lucy lies there, more radiantly beautiful than ever, her lips red, her cheeks flushed with life.

SEWARD
(shaken)
She has been a week dead.

Van Helsing draws back the lip. The canine teeth are long and sharp.`,
    "The sceptic is converted in two trips to one coffin: empty, then full. The doubt costs a night; the proof costs a lifetime.",
    "Seward's disbelief is the audience's last refuge. Close it here.",
  ],
  [
    "The Staking",
    "Hampstead Churchyard",
    2,
    "1893-09-29",
    [V, S, A, Q, L],
    "Arthur gives Lucy peace.",
    `EXT. HAMPSTEAD CHURCHYARD - NIGHT

Van Helsing, Seward, Arthur and Quincey wait in the shadow of the yews. A white figure comes between the graves, carrying a child. It is Lucy. But the sweetness is turned to cruelty, the purity to wantonness.

LUCY
(to Arthur, arms open)
Come to me, Arthur. Leave these others and come to me. My arms are hungry for you.

He opens his arms. Van Helsing springs between them, holding up a small golden crucifix. Lucy recoils, drops the child, and with a snarl turns and rushes for the tomb. At the door she stops: Van Helsing has sealed the crack with a paste of consecrated Host. She cannot pass.

He removes the paste. She slips through a gap as thin as a knife blade.

INT. WESTENRA TOMB - DAY

Noon. Lucy in her coffin. Van Helsing hands Arthur a round wooden stake, sharpened and hardened in fire, and a heavy hammer.

VAN HELSING
Place the point over the heart. Then strike, in God's name.

Arthur strikes. The thing in the coffin writhes and screams. He strikes again, and again, his face set, until it is still. When they look, the face in the coffin is Lucy's own, sweet and pure.

ARTHUR
(kissing her)
Thank God.`,
    "The lover does the deed: his grief becomes an act. The Host at the door sets up Mina's later scar.",
    "plant:dr-pp-host",
  ],
  [
    "The Fellowship",
    "Seward's Asylum",
    3,
    "1893-09-30",
    [M, J, V, S, A, Q],
    "Mina types everything, and sees the whole.",
    `INT. SEWARD'S ASYLUM, STUDY - DAY

Mina Harker at a typewriter, surrounded by diaries, letters, phonograph cylinders, newspaper cuttings. She has been typing all night. She lays the pages out in date order on the big table.

MINA
Every piece of it, in order. Jonathan's journal. Lucy's letters. Dr Seward's diary. The Demeter's log. Together they tell one story.

The men gather round. Jonathan, his hair greyed, reads his own nightmare typed neat and black.

JONATHAN
Then it was real. All of it.

Mina hands him the white packet with the blue ribbon and the broken seal.

MINA
I opened it for your dear sake. Forgive me.

He kisses her.

VAN HELSING
(standing)
My friends. We have on our side the power of combination, a power denied to the vampire. We know his limits. He cannot enter a house unless invited. His power ceases at the coming of the day. He must rest in his own earth. And in London he has fifty boxes of it.

QUINCEY
Then we find the boxes.

They stand, one by one. Six against one.`,
    "The midpoint: the scattered witnesses become a team, and the woman who assembled the record is the reason.",
    "The fellowship's advantage stated as a rule: they win by sharing what they know.",
  ],
  [
    "Piccadilly",
    "Piccadilly",
    3,
    "1893-09-22",
    [J, M, C],
    "Jonathan sees a young man who was old.",
    `EXT. PICCADILLY - DAY (FLASHBACK)

A week earlier, the day of Lucy's funeral. Jonathan and Mina walk arm in arm through the crowds. Suddenly Jonathan grips her arm so hard it hurts.

JONATHAN
My God.

Across the street: a tall, thin man with a beaky nose, black moustache and pointed beard, watching a pretty girl in a big cartwheel hat as she steps from a carriage. His face is hard and cruel, his teeth pointed and white.

JONATHAN (CONT'D)
It is the man himself. But he has grown young.

The man hails a hansom and follows the girl's carriage down Piccadilly. Jonathan watches them go, shaking, and then suddenly his face goes blank.

JONATHAN (CONT'D)
(vaguely)
What was I saying? I have a headache.

MINA
Nothing, dear. Let us sit down.

EXT. GREEN PARK, BENCH - DAY

Jonathan sleeps on her shoulder in the autumn sun. Mina looks back toward Piccadilly. She remembers his words exactly, and in her head she is already writing them down.`,
    "Moved into the middle as a flashback: the fellowship learns the Count has grown young on London blood.",
  ],
  [
    "Renfield's Plea",
    "Seward's Asylum",
    3,
    "1893-10-01",
    [S, V, A, Q, "Renfield"],
    "A madman asks to be sent away, and is refused.",
    `INT. SEWARD'S ASYLUM, RENFIELD'S CELL - NIGHT

Renfield sits on his bed, perfectly calm, courteous, dressed and shaved. The men stand in the doorway. He greets each by name, charmingly, and speaks of Quincey's state of Texas and Arthur's late father.

RENFIELD
Dr Seward, I ask you, I implore you, to let me go home now. Tonight. In a carriage, with a keeper if you like. I am sane, and I am not asking for myself.

SEWARD
Why tonight?

RENFIELD
I cannot tell you. If I could, you would not keep me an hour. But I beg you, by all you hold dear, send me away.

Seward hesitates. Van Helsing watches Renfield closely. Seward refuses.

Renfield falls to his knees, clutching at Seward's hands, weeping.

RENFIELD (CONT'D)
Let me go. Let me go out of this house. You don't know what you do by keeping me here. I warn you, you will be sorry for it.

The door closes on him. Through the grille: Renfield standing at his window, looking at Carfax, quiet again.`,
    "The film's cruellest irony: the madman is right, and the sane men refuse him. His warning is about Mina.",
  ],
  [
    "Carfax",
    "Carfax",
    3,
    "1893-10-01",
    [J, V, S, A, Q],
    "Twenty-nine boxes of fifty, and a sea of rats.",
    `EXT. CARFAX - NIGHT

A great dark house behind high walls, next door to the asylum. The men climb over. Van Helsing hands out wreaths of garlic, small silver crucifixes, and envelopes of consecrated Host. Jonathan carries a great Kukri knife. Quincey, his Bowie knife.

INT. CARFAX, CHAPEL - NIGHT

Dust, cobwebs, an ancient smell of earth and old blood. Lanterns find the great wooden boxes, lid after lid.

JONATHAN
(counting)
Twenty-seven. Twenty-eight. Twenty-nine. Of fifty.

A rustling in the walls. Then the floor moves. Thousands of RATS pour in through every crack, their eyes glittering in the lamplight, a living carpet.

Arthur puts a silver whistle to his lips and blows. Three terriers burst through the door. The rats scatter, and as they go the air seems to clear, as if some presence had left the room.

VAN HELSING
We have seen his power over the lower things. And it is not absolute. Come. Each of these boxes must be sterilised.

He takes a piece of Host from an envelope and lays it in the earth of the first box.`,
    "The hunt as procedure: counting, searching, sterilising. The rats are the Count's answer to their method.",
  ],
  [
    "The Baptism of Blood",
    "Seward's Asylum",
    3,
    "1893-10-02",
    [M, J, C, V, S],
    "The men break in on the Count and Mina.",
    `INT. SEWARD'S ASYLUM, RENFIELD'S CELL - NIGHT

Renfield on the floor in a pool of blood, his back broken, his face beaten. Van Helsing kneels. Renfield, dying, gasps out his confession: he let the Master in through his window, for the promise of lives, and the Master gave him nothing. Then he saw Mrs Harker pale.

RENFIELD
He went to her. I tried to stop him. His eyes burned into me.

He dies. The men run.

INT. HARKERS' ROOM - NIGHT

They break the door in. Moonlight. Jonathan lies on the bed, breathing heavily, in a stupor. Kneeling on the near edge of the bed, Mina. Beside her stands Count Dracula.

With his left hand he holds both of Mina's hands. With his right he grips her by the back of the neck, forcing her face down to his bare breast, where a thin stream of blood trickles from a cut he has made. Her nightdress is smeared with it.

The Count turns. His eyes flame red. Van Helsing holds up the envelope of Host. The Count cowers back. A cloud crosses the moon, and he is gone, a faint vapour under the door.

Mina screams, a long, despairing cry.

MINA
Unclean! Unclean! I must touch him or kiss him no more.`,
    "The film's darkest image, staged with restraint. The Count has bound Mina to him in blood: the hunt now has a clock.",
    "knowledge:dr-kn-bond",
  ],
  [
    "The Scar",
    "Seward's Asylum",
    3,
    "1893-10-03",
    [M, V, J],
    "The Host burns her forehead.",
    `INT. SEWARD'S ASYLUM, STUDY - DAY

Mina, composed, very pale, a high collar at her throat. Van Helsing lays out envelopes of Host for the day's hunt.

VAN HELSING
As your poor dear Lucy's defence, so yours. I touch your forehead with this sacred wafer, in the name of the Father, the Son, and...

He touches her forehead with the Host. There is a fearful hiss, a smell of burning, as if white-hot metal had touched her. She screams. When he draws his hand away, a red scar is seared into her forehead.

MINA
(falling to her knees)
Unclean! Even the Almighty shuns my polluted flesh. I must bear this mark of shame upon my forehead until the Judgement Day.

Jonathan kneels and holds her.

JONATHAN
I swear that if it is God's will, I will not rest until that mark is gone.

VAN HELSING
It may be that you may have to bear that mark till God himself see fit, as He most surely shall, on the Judgement Day, to redress all wrongs of the earth.

Mina stands. She straightens her collar, and then her shoulders.

MINA
Then let us go and find him.`,
    "The scar is a visible clock: while it lasts, she is his. The audience will watch for it in the last scene.",
  ],
  [
    "Piccadilly House",
    "Piccadilly",
    3,
    "1893-10-03",
    [J, C, V, A, Q, S],
    "My revenge is just begun.",
    `INT. PICCADILLY HOUSE - DAY

A gloomy house in the heart of London. Arthur has hired a LOCKSMITH to break in by daylight, brazen as owners. Inside: the last of the boxes, title deeds, a clothes brush, keys. They sterilise each box.

They wait. Late afternoon. A key in the front door.

The Count enters, quick and silent, sees them, and springs like a panther. Jonathan slashes at him with the Kukri. The Count draws back, but the blade cuts his coat: a bundle of banknotes and a stream of gold pours out.

Van Helsing steps forward with the crucifix. The Count recoils, snatches a handful of coins from the floor, dives across the room, and throws himself at the window. Glass shatters. He drops into the flagged yard below, unhurt.

EXT. PICCADILLY HOUSE, YARD - DAY

The Count looks up at them, his face a mask of fury.

DRACULA
You think to baffle me, you, with your pale faces all in a row, like sheep in a butcher's. You shall be sorry yet, each one of you. My revenge is just begun. I spread it over centuries, and time is on my side.

He is gone through the stable door.

VAN HELSING
He fled because he fears. He took the money because he must.`,
    "The only direct confrontation before the climax. The money tells them he is running out of places.",
    "The villain's boast is also a confession of defeat: he is leaving England.",
  ],
  [
    "Hypnosis",
    "Seward's Asylum",
    4,
    "1893-10-04",
    [M, V],
    "Through Mina's eyes, the sound of water.",
    `INT. SEWARD'S ASYLUM, STUDY - PRE-DAWN

Mina wakes the others before sunrise.

MINA
Hypnotise me. Now, before the dawn. I think I can speak freely at this hour.

Van Helsing sits before her and makes passes with his hands from the top of her head downward. Her eyes become fixed and distant. The room is very quiet.

VAN HELSING
Where are you?

MINA
(slowly)
I do not know. It is all strange to me. All is dark. I hear lapping water. It is gurgling by, and little waves leap. I can hear them on the outside.

VAN HELSING
You are on a ship?

MINA
I hear men's footsteps overhead. A chain is running. There is the creaking of a capstan. The sun rises.

Her eyes clear. She looks at the faces around her.

MINA (CONT'D)
What have I said?

VAN HELSING
You have told us that he is at sea. He goes home. And the link that binds you to him tells us where he goes.`,
    "The bond turns into a weapon. Mina is both victim and instrument; let her be the one to propose it.",
  ],
  [
    "The Czarina Catherine",
    "The Thames Docks",
    4,
    "1893-10-05",
    [J, Q, A],
    "The last box sails for the Black Sea.",
    `EXT. DOCKLANDS, DOOLITTLE'S WHARF - DAY

Fog on the Thames. Quincey and Arthur question a HARBOUR CLERK over a ledger.

CLERK
Tall, thin, pale. High nose, teeth very white. Wore a straw hat that suited neither him nor the time. He brought his own box in a cart and lifted it himself, onto the deck. Strong as a bullock.

ARTHUR
What ship?

CLERK
The Czarina Catherine. Sailed on yesterday's tide for Varna.

INT. SEWARD'S STUDY - NIGHT

A map of Europe spread out. Van Helsing's finger follows the sea road through the Mediterranean and the Bosporus to the Black Sea.

VAN HELSING
By sea it takes three weeks. By the Orient Express, three days. We shall be in Varna to meet him.

JONATHAN
And if he lands elsewhere?

MINA
Then I will know. Take me with you.

The men look at each other. She has the mark of the Host on her forehead and a link to the Count in her blood. They cannot leave her, and they cannot refuse her.`,
    "A logistical scene that becomes a moral one: the woman he marked must come with them.",
    "The race begins: ship against train. Keep the calendar visible from here.",
  ],
  [
    "Galatz",
    "Galatz",
    4,
    "1893-10-28",
    [M, V, J, A, Q, S],
    "The ship changes course; the hunters split.",
    `INT. VARNA, HOTEL - DAY

Days of waiting. Telegrams from Lloyd's each morning: the Czarina Catherine not yet sighted. Then one afternoon:

VAN HELSING
(reading telegram)
"Czarina Catherine reported entering Galatz at one o'clock today."

JONATHAN
Galatz? He knew we were waiting.

MINA
(very quietly)
Through me. If I can see his mind, he can see ours.

INT. GALATZ, SHIPPING AGENT'S OFFICE - DAY

The box has been collected by a Slovak agent and put aboard a river boat bound up the Sereth.

EXT. GALATZ, QUAYSIDE - DAY

Van Helsing lays out the plan. Arthur and Jonathan will follow the river in a steam launch. Quincey and Seward will ride along the bank with horses and rifles. Van Helsing will take Mina by road, straight to the Borgo Pass and the castle, to meet the box where it must arrive.

JONATHAN
(to Van Helsing, fiercely)
Keep her safe.

Mina kisses her husband. For a long moment she does not let go.`,
    "The hunters split into three parties: the climax is a convergence. Mina's line names the danger of the bond.",
    "Mina names the danger of the bond herself: the hunters' plans are no longer secret.",
  ],
  [
    "The Holy Circle",
    "The Road in Snow",
    4,
    "1893-11-04",
    [V, M],
    "Van Helsing guards Mina in a ring of Host.",
    `EXT. CARPATHIANS, MOUNTAIN ROAD - DAY

Snow. A sleigh hired in Bistritz, Van Helsing driving, Mina wrapped in furs. She sleeps more and more, and wakes less like herself. The road climbs towards the Borgo Pass.

EXT. MOUNTAINSIDE, CAMP - NIGHT

A small fire. Van Helsing crumbles a wafer of Host and draws a circle with it in the snow around Mina and himself.

VAN HELSING
Will you not come over to the fire?

Mina rises, takes a step, and stops at the edge of the circle as if she had struck a wall.

MINA
I cannot.

Out of the swirling snow, three figures take shape: the three women of the castle, in old-fashioned dresses, their red lips smiling.

THE WOMEN
Come, sister. Come to us. Come!

Mina looks at them. Van Helsing watches her face in terror. But she turns to him, and her eyes are her own, full of horror.

The women come to the circle and cannot cross. They circle, and call, and at last, as the grey light rises, fade into the snow.`,
    "The holy circle holds: Mina is still herself. The scene answers the question the bond raised.",
    "The answer to Mina's question, for tonight: she is still herself.",
  ],
  [
    "The Three Sleepers",
    "Castle Dracula",
    4,
    "1893-11-05",
    [V],
    "Van Helsing destroys the women in their tombs.",
    `EXT. CASTLE DRACULA - DAY

Van Helsing leaves Mina asleep inside the circle and climbs to the castle alone, hammer and stakes in a bag on his shoulder.

INT. CASTLE DRACULA, CHAPEL - DAY

Dust and silence. Three tombs. In the first lies the dark woman, so radiant, so voluptuous, that Van Helsing's hand shakes and he almost wishes to linger.

VAN HELSING (V.O.)
She is so fair to look on, so radiantly beautiful, that the very instinct of man in me calls some of my sex to love her and protect her. But I am steadied by the memory of Madam Mina.

He raises the hammer.

LATER

The third woman's tomb is done. He is grey with horror and sweat. In the far corner stands a great tomb, more lordly than the rest, with one word carved on it: DRACULA. It is empty: the master is on the road. Van Helsing lays a piece of Host inside, and seals each of the doorways of the castle with more.

EXT. CASTLE DRACULA - DAY

He stumbles back down to Mina. She is awake.

MINA
You have done it. I felt it.`,
    "The mentor's hardest task, done alone and offstage from the others. His grief is the cost.",
  ],
  [
    "Sunset Race",
    "The Road in Snow",
    4,
    "1893-11-06",
    [M, V, J, A, Q, S],
    "The gypsies race the sun up the mountain.",
    `EXT. MOUNTAIN RIDGE - DAY

Snow falling lightly. Mina and Van Helsing shelter in a hollow of rocks with rifles. Far below, a band of SZGANY on horseback surround a leiter-wagon. On the wagon, a great square chest.

MINA
(through field glasses)
They are racing for the sunset.

From the south, two horsemen riding hard: Quincey and Seward. From the north, two more: Jonathan and Arthur.

The sun sinks toward the mountain tops. The shadows lengthen on the snow.

VAN HELSING
(pointing)
The sun. It is almost down.

EXT. ROAD BELOW THE CASTLE - CONTINUOUS

The four hunters converge on the wagon. The gypsy LEADER raises his hand, shouts a command. His men draw knives. Jonathan and Quincey ride straight through them.

JONATHAN
Halt!

Rifles cover the gypsies from the rocks. The leader looks at the sinking sun and at the four armed men, and weighs it.

The box sits on the wagon. The sun touches the peaks.`,
    "All three parties converge as the light fails. The ticking clock is the sun itself.",
    "sq:dr-sq-race",
  ],
  [
    "The Knives",
    "The Road in Snow",
    4,
    "1893-11-06",
    [J, Q, C],
    "Kukri and Bowie.",
    `EXT. ROAD BELOW THE CASTLE - SUNSET

Jonathan leaps onto the wagon and with superhuman strength heaves the great box to the ground. Quincey forces his way through the ring of gypsies, taking a knife thrust in his side, and reaches it.

With their knives they lever off the lid. Nails shriek.

INSIDE THE BOX: Count Dracula lies on the earth, deathly pale, like a waxen image. His red eyes glare up at them with a horrible vindictive look. As the sun sinks, the look turns to triumph.

JONATHAN (V.O.)
And then, as I looked, the eyes saw the sinking sun, and the look of hate in them turned to triumph.

At that instant Jonathan's great Kukri knife sweeps down and shears through the Count's throat. At the same moment Quincey's Bowie knife plunges into his heart.

The Count's face is suddenly filled with an expression of peace.

Blood soaks Quincey's shirt. He presses a hand to his side and smiles.`,
    "Two blades at once: the lawyer and the Texan. The film keeps its stakes human; no hammer, no stake.",
  ],
  [
    "Dust",
    "The Road in Snow",
    4,
    "1893-11-06",
    [M, J, C],
    "The Count crumbles; peace on his face.",
    `EXT. ROAD BELOW THE CASTLE - SUNSET

Before their eyes, in the drawing of a breath, the whole body of Count Dracula crumbles into dust and passes from their sight.

Wind lifts the dust from the box and scatters it over the snow.

MINA (V.O.)
I shall be glad as long as I live that even in that moment of final dissolution there was in the face a look of peace, such as I never could have imagined might have rested there.

The gypsies, seeing it, turn their horses without a word and ride away, taking the empty wagon.

Above, the castle stands out against the red sky, every stone of its broken battlements sharp in the light of the setting sun.

Jonathan stands with the Kukri hanging from his hand. He looks up at the ridge where Mina stands.

JONATHAN
(quiet)
It's over.

She begins to run down the slope through the snow toward him.`,
    "The destruction is quiet. Mina's voice-over gives the monster the peace he never gave anyone.",
  ],
  [
    "The Mark Is Gone",
    "The Road in Snow",
    4,
    "1893-11-06",
    [M, J, Q, A, S, V],
    "Quincey dies, smiling at Mina's forehead.",
    `EXT. ROAD BELOW THE CASTLE - DUSK

Quincey lies on the snow, his head in Arthur's lap, his hand pressed to his side. Blood between his fingers. The others kneel around him. Mina runs to him and takes his hand.

QUINCEY
I am only too happy to have been of any service.

He struggles up, looking at her face. His eyes go to her forehead. He points.

QUINCEY (CONT'D)
Now God be thanked that all has not been in vain. See. The snow is not more stainless than her forehead.

They look. The red scar is gone.

QUINCEY (CONT'D)
The curse has passed away.

He smiles at her, and settles back, and dies, a gallant gentleman.

Arthur closes his eyes. Mina weeps. Jonathan holds her. The last of the light goes off the castle and it is only a black shape on the sky.

VAN HELSING
(softly)
Amen.`,
    "The scar pays off as the film's true ending: the stain gone, at the cost of the kindest of them.",
  ],
  [
    "Seven Years Later",
    "Whitby",
    4,
    "1900-11-06",
    [M, J, A, S, V],
    "A boy named Quincey, and a typescript.",
    `EXT. TRANSYLVANIA, ROAD BELOW THE CASTLE - DAY (SEVEN YEARS LATER)

Summer. Green slopes where there was snow. The castle stands as before, desolate, its battlements broken. A small party walks the road: Jonathan and Mina, with their son, QUINCEY HARKER, 6. Arthur, now Lord Godalming, and Seward, both happily married. Van Helsing, older, with a stick.

JONATHAN (V.O.)
Seven years ago we all went through the flames. The happiness of some of us since then is, we think, well worth the pain we endured.

MINA
(to the boy)
Your father's friend was brave. You are named for him.

EXT. ROADSIDE, BENEATH THE CASTLE - DAY

Jonathan takes out a bundle of typewritten pages.

JONATHAN (V.O.)
We were struck with the fact that in all the mass of material of which the record is composed, there is hardly one authentic document. Nothing but a mass of typewriting.

VAN HELSING
We want no proofs. We ask none to believe us. This boy will some day know what a brave and gallant woman his mother is.

The boy runs ahead up the road, laughing. Mina watches him. Her forehead is smooth and clear.`,
    "The epilogue turns the record into the film's last image: a story told to a child, proof of nothing but love.",
    "The story's form ends the story: a record nobody can prove. Let it close the screenplay.",
  ],
];
