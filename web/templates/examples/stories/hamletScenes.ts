// Hamlet's twenty scenes, condensed in play form in the program's own words from the
// public-domain play, each with two stacked beats of analysis and the phrases they mark.
import type { DemoScene } from "../demoBuild";

/** A stacked beat: title, text, and its tags [phrase, stem form or "<type>:<thread id>", note]. */
export type HamletBeat = [string, string, ...[string, string, string?][]];
export type HamletScene = Omit<DemoScene, "beats"> & { beats: HamletBeat[] };

const Z = (n: number) => `zone-${1700000100000 + n}`;

export const HAMLET_SCENES: HamletScene[] = [
  {
    t: "I.1 The Battlements",
    track: "The Play",
    chapter: "Act I",
    chars: ["Horatio", "Marcellus", "Bernardo", "Ghost"],
    loc: "The Battlements",
    date: [Z(0), "1601-01-10"],
    card: 25,
    desc: "A dead king walks and will not speak.",
    text: `Midnight on the walls of Elsinore. Frost, and a changing of the guard.

BERNARDO. Who is there?
FRANCISCO. No, you answer me. Stand and show yourself.

Francisco goes off to bed, glad of it. Marcellus arrives with Horatio, a scholar brought along because he does not believe what the soldiers have twice seen.

MARCELLUS. Has the thing appeared again tonight?
HORATIO. It is only our imagination, Marcellus. It will not come.

It comes: a figure in full armour, the very shape of the dead King Hamlet, frowning as he frowned in battle. Horatio, trembling, charges it to speak. It stalks away in silence.

HORATIO. This bodes some strange eruption to our state.

Marcellus asks why Denmark is arming day and night. Horatio explains: young Fortinbras of Norway is raising men to win back the lands his father lost to old Hamlet in single combat. The Ghost returns; they strike at it with their spears and strike only air. A cock crows and it fades. At dawn they agree to tell young Hamlet, for this spirit, dumb to them, will surely speak to him.`,
    beats: [
      [
        "Cold open",
        "The play opens on a question shouted into the dark: who is there? Every later scene asks it again, of ghosts, of kings, of Hamlet himself.",
        [
          "a question shouted into the dark",
          "line",
          "Keep: the first line is the play's whole question.",
        ],
      ],
      [
        "The witness",
        "Horatio is the sceptic who must be convinced, so the audience is convinced with him. The Ghost's silence makes young Hamlet the only one it will answer.",
        [
          "the sceptic who must be convinced",
          "idea",
          "The doubter as our stand-in: use for any impossible opening.",
        ],
        ["The Ghost's silence", "sq:ham-sq-ghost"],
      ],
    ],
  },
  {
    t: "I.2 The Court",
    chapter: "Act I",
    chars: ["Claudius", "Gertrude", "Hamlet", "Polonius", "Laertes", "Horatio"],
    pov: "Hamlet",
    loc: "The Great Hall",
    date: [Z(0), "1601-01-11"],
    desc: "A wedding on the heels of a funeral, and a son in black.",
    text: `The great hall, bright with the new reign. King Claudius thanks the court for accepting his marriage to his brother's widow, Gertrude, so soon after the funeral. He sends ambassadors to Norway to halt Fortinbras, and gives Laertes leave to return to France.

CLAUDIUS. And now, my cousin Hamlet, and my son.
HAMLET. A little more than kin, and less than kind.

Gertrude begs her son to cast off his black. Claudius lectures him that grief past its season is unmanly, and forbids him to return to his studies in Wittenberg. Hamlet, alone at last, wishes his flesh would melt away. Not two months dead, and his mother married again, to a man no more like his father than he is like Hercules.

HAMLET. Frailty, thy name is woman.

Horatio enters with Marcellus and Bernardo and tells him of the armed figure on the walls. Hamlet questions them closely: the face, the beard, the pale and steady look. He will watch tonight himself.

HAMLET. My father's spirit in arms. All is not well. I doubt some foul play.`,
    beats: [
      [
        "Public face",
        "Claudius governs in smooth paragraphs; Hamlet answers in a single bitter pun. The scene sets rhetoric against wit and lets us pick a side at once.",
        [
          "answers in a single bitter pun",
          "dialogue",
          "Hamlet's first line is an aside: he speaks to us before he speaks to them.",
        ],
      ],
      [
        "First soliloquy",
        "Alone, Hamlet reckons the weeks since the funeral, shrinking them as he goes: two months, not so much, a little month. The arithmetic of grief is the soliloquy's engine.",
        [
          "The arithmetic of grief",
          "line",
          "Counting down the days: a pattern for grief that is also anger.",
        ],
      ],
    ],
  },
  {
    t: "I.3 Polonius's House",
    chapter: "Act I",
    chars: ["Laertes", "Ophelia", "Polonius"],
    loc: "Polonius's House",
    date: [Z(0), "1601-01-11"],
    desc: "A family of advice, and a daughter told to stop listening to her heart.",
    text: `Laertes, packed for France, warns his sister Ophelia against Hamlet's attentions. A prince cannot choose for himself; his love may be real today, but his will is not his own. She should guard her heart and her honour.

OPHELIA. I shall keep your lesson as a watchman to my heart. But do not, brother, show me the steep way to heaven and take the primrose path yourself.

Polonius bustles in, scolds his son for lingering, and then detains him with a string of maxims: keep your thoughts to yourself, hold your friends close, beware of quarrels, give every man your ear and few your voice, dress well but not gaudily, neither a borrower nor a lender be.

POLONIUS. This above all: to thine own self be true.

Laertes goes. Polonius turns on Ophelia. What is between her and the prince? Tenders of affection, she says. He mocks the word. Hamlet's vows are snares for woodcocks; she is to give him no more of her time.

OPHELIA. I shall obey, my lord.

She has no other line to say, and she says it.`,
    beats: [
      [
        "Two lectures",
        "Brother and father both tell Ophelia what Hamlet must be feeling. Nobody asks her. The scene is a rehearsal for the way the court will handle her.",
        ["Nobody asks her", "idea", "A character defined by the questions no one puts to her."],
      ],
      [
        "Maxims",
        "Polonius's advice is sound and hollow at once: every line a proverb, none of them tested. The comedy hides a man who spies rather than trusts.",
        [
          "sound and hollow at once",
          "description",
          "Good advice from a bad adviser: the gap is the character.",
        ],
      ],
    ],
  },
  {
    t: "I.4 The Platform",
    chapter: "Act I",
    chars: ["Hamlet", "Horatio", "Marcellus", "Ghost"],
    pov: "Hamlet",
    loc: "The Battlements",
    date: [Z(0), "1601-01-11"],
    desc: "Hamlet follows the Ghost against every warning.",
    text: `The platform, near midnight. The air bites shrewdly. From below come trumpets and cannon: the king is drinking deep, as the custom is.

HAMLET. A custom more honoured in the breach than the observance.

He goes on, half to himself, about how one small flaw, one habit or defect of birth, can bring a whole noble nature into scandal. The Ghost appears.

HAMLET. Angels and ministers of grace defend us! Be thou a spirit of health or goblin damned, thou com'st in such a questionable shape that I will speak to thee. King, father, royal Dane, O answer me!

The Ghost beckons him to follow, away from the others. Horatio and Marcellus hold him back. What if it leads him to the edge of the cliff and there takes on some horrible form that drives him mad? Hamlet breaks free.

HAMLET. My fate cries out. Unhand me, gentlemen, or by heaven I'll make a ghost of him that lets me.

He follows. The two men stand in the cold.

MARCELLUS. Something is rotten in the state of Denmark.
HORATIO. Heaven will direct it.
MARCELLUS. Nay, let's follow him.`,
    beats: [
      [
        "The flaw speech",
        "Waiting for the Ghost, Hamlet describes a single defect that ruins a noble man. He is diagnosing the tragedy before it starts, and cannot see he is its patient.",
        [
          "diagnosing the tragedy before it starts",
          "idea",
          "A hero who describes his own fatal flaw without recognising it.",
        ],
      ],
      [
        "Breaking free",
        "Hamlet's friends hold his arms; he threatens them to go on. For the first and almost the last time he acts without a moment's thought.",
      ],
    ],
  },
  {
    t: "I.5 The Ghost's Tale",
    chapter: "Act I",
    chars: ["Hamlet", "Ghost", "Horatio", "Marcellus"],
    pov: "Hamlet",
    loc: "The Battlements",
    date: [Z(0), "1601-01-12"],
    desc: "Murder most foul, and an oath.",
    text: `A more remote part of the walls. The Ghost speaks at last.

GHOST. I am thy father's spirit, doomed for a certain term to walk the night. If thou didst ever thy dear father love, revenge his foul and most unnatural murder.

The story Denmark believes, that a serpent stung the king as he slept in his orchard, is a lie. The serpent wears his crown. Claudius crept upon him with a vial of poison and poured it into his ear, so that his blood curdled like milk and a crust like leprosy covered his body. He was cut off in the blossoms of his sin, without confession.

GHOST. But howsoever thou pursues this act, taint not thy mind, nor let thy soul contrive against thy mother aught. Leave her to heaven. Adieu, adieu, adieu. Remember me.

Hamlet swears to wipe everything else from the table of his memory. Horatio and Marcellus find him wild and whirling in his words. He makes them swear on his sword never to speak of what they saw, and the Ghost's voice under the earth cries "Swear." If he should later seem strange, put an antic disposition on, they are to give no sign that they know why.

HAMLET. The time is out of joint. O cursed spite, that ever I was born to set it right.`,
    beats: [
      [
        "The accusation",
        "The Ghost's account is vivid, physical, and unprovable. Everything Hamlet does for three acts follows from the question of whether to believe it.",
        ["vivid, physical, and unprovable", "description", "The testimony that cannot be checked."],
        ["The Ghost's account", "plant:ham-pp-poison"],
      ],
      [
        "The oath",
        "Swearing on the sword, with the voice below the stage, turns a private duty into a ritual. The promise to play mad is made here, before any madness.",
        [
          "turns a private duty into a ritual",
          "action",
          "Ritual makes a promise impossible to quietly drop.",
        ],
        ["Swearing on the sword", "knowledge:ham-kn-murder"],
      ],
    ],
  },
  {
    t: "II.1 Ophelia's Fright",
    chapter: "Act II",
    chars: ["Polonius", "Reynaldo", "Ophelia"],
    loc: "Polonius's House",
    date: [Z(1), "1601-03-08"],
    desc: "Polonius sends a spy after his son and misreads his daughter.",
    text: `Two months later. Polonius instructs his servant Reynaldo to go to Paris with money for Laertes, and, before delivering it, to sound out his son's reputation by dropping small slanders among his acquaintances and seeing what comes back.

POLONIUS. Your bait of falsehood takes this carp of truth. By indirections find directions out.

Reynaldo leaves. Ophelia runs in, frightened. She was sewing in her room when Lord Hamlet came to her with his doublet unbraced, no hat, his stockings fouled and ungartered, pale as his shirt, his knees knocking together, looking as if he had been loosed out of hell.

OPHELIA. He took me by the wrist and held me hard. Then he stood off at arm's length and studied my face as if he would draw it. At last, with a sigh so piteous it seemed to end his being, he let me go, and went out with his eyes still on me.

Polonius is sure of the cause at once: this is the very ecstasy of love, brought on because Ophelia, as ordered, returned his letters and refused his visits. He is sorry he judged the prince so lightly. He must go to the king with this.`,
    beats: [
      [
        "Spying as method",
        "Polonius's instructions to Reynaldo are a small comedy of surveillance, and a blueprint for how he will handle the prince.",
      ],
      [
        "The silent visit",
        "Hamlet's wordless visit to Ophelia is reported, never shown. Whether it is grief, a test or a performance, the play refuses to say.",
        [
          "reported, never shown",
          "description",
          "Offstage action leaves the audience as uncertain as Ophelia.",
        ],
        ["Whether it is grief, a test or a performance", "sq:ham-sq-mad"],
      ],
    ],
  },
  {
    t: "II.2 The Players Arrive",
    chapter: "Act II",
    chars: [
      "Claudius",
      "Gertrude",
      "Hamlet",
      "Polonius",
      "Rosencrantz",
      "Guildenstern",
      "Player King",
    ],
    pov: "Hamlet",
    loc: "The Great Hall",
    date: [Z(1), "1601-03-09"],
    desc: "Old friends turned informers, and a plan made of a play.",
    text: `Claudius and Gertrude welcome Rosencrantz and Guildenstern, Hamlet's old school friends, summoned to draw him out and learn what ails him. The ambassadors return from Norway: Fortinbras has been turned aside and now asks passage through Denmark to fight the Poles. Polonius reads out a love letter Hamlet sent Ophelia and proposes to loose her to the prince while he and the king hide behind a tapestry.

Hamlet, reading as he walks, fences with Polonius, calling him a fishmonger.

POLONIUS. Though this be madness, yet there is method in it.

With his friends Hamlet is warm, then suddenly cold. Were they sent for? They admit it. Denmark, he tells them, is a prison; man, that piece of work, delights him not.

A troupe of players arrives. The leading player recites the death of old Priam and weeps real tears for Hecuba. Hamlet asks for The Murder of Gonzago tomorrow night, with a few lines of his own inserted. Alone, he rages at himself: this actor can weep for a fiction while he, with real cause, does nothing. But the Ghost may be a devil. He needs proof.

HAMLET. The play's the thing wherein I'll catch the conscience of the king.`,
    beats: [
      [
        "Were you sent for",
        "Hamlet's question to his friends is the first trap he sets, and they fall straight into it. The scene lets him win small contests while the large one waits.",
        ["the first trap he sets", "dialogue", "A blunt question as a test of loyalty."],
        ["they fall straight into it", "knowledge:ham-kn-rg"],
      ],
      [
        "Hecuba",
        "An actor weeps for a queen of Troy; Hamlet, with a real murder to avenge, cannot. The player's tears shame him into a plan.",
        ["shame him into a plan", "line", "Another's performance as the hero's goad."],
      ],
    ],
  },
  {
    t: "III.1 The Nunnery",
    chapter: "Act III",
    chars: ["Hamlet", "Ophelia", "Claudius", "Polonius"],
    pov: "Hamlet",
    loc: "The Lobby",
    date: [Z(2), "1601-03-10"],
    desc: "The question of being, and a cruelty overheard.",
    text: `Rosencrantz and Guildenstern report that Hamlet will not be sounded. Ophelia is placed with a prayer book where the prince will pass; Claudius and Polonius hide. Aside, Claudius feels the lash of Polonius's words about sugaring over the devil: his conscience is a painted face.

Hamlet enters, thinking aloud.

HAMLET. To be, or not to be: that is the question.

Is it nobler to endure, or to end it all? To die is to sleep, but in that sleep what dreams may come? Fear of the undiscovered country makes cowards of us all, and resolve grows sick with thought.

He sees Ophelia. She offers back his gifts. He denies he ever gave them, denies he ever loved her, and tells her to get to a nunnery: why be a breeder of sinners? Where is her father? At home, she lies. He rages at marriage, at women's painted faces, and leaves.

OPHELIA. O, what a noble mind is here o'erthrown.

Claudius is not convinced it is love, or even madness; there is something in his soul his melancholy sits on. He will send Hamlet to England. Polonius begs one more test: after the play, let the queen speak with him alone, with Polonius listening.`,
    beats: [
      [
        "The question",
        "The most famous soliloquy is not about revenge at all. It weighs life itself, and its conclusion, that thought makes cowards, explains every delay that follows.",
        ["thought makes cowards", "line", "The thesis of Hamlet's delay, in three words."],
      ],
      [
        "The nunnery",
        "Hamlet may guess he is watched; his cruelty to Ophelia is played partly for the hidden listeners. She takes it all as meant for her.",
        [
          "played partly for the hidden listeners",
          "action",
          "Performing for the eavesdropper, wounding the one in front of you.",
        ],
        ["he is watched", "knowledge:ham-kn-spy"],
      ],
    ],
  },
  {
    t: "III.2 The Mousetrap",
    chapter: "Act III",
    chars: ["Hamlet", "Horatio", "Claudius", "Gertrude", "Ophelia", "Player King", "Polonius"],
    pov: "Hamlet",
    loc: "The Great Hall",
    date: [Z(2), "1601-03-10"],
    desc: "The play within the play, and a king who cannot watch it.",
    text: `Hamlet coaches the players: speak the speech trippingly on the tongue, suit the action to the word, do not saw the air. He asks Horatio to watch the king's face closely.

The court assembles. Hamlet lies at Ophelia's feet and jests bawdily. A dumb show mimes the murder first: a king asleep in a garden, poison poured in his ear, a queen wooed with gifts. Then the play proper: a Player Queen swears she will never remarry; the Player King doubts her.

GERTRUDE. The lady doth protest too much, methinks.
CLAUDIUS. Have you heard the argument? Is there no offence in it?
HAMLET. No, no, they do but jest, poison in jest. We call it The Mousetrap.

The murderer Lucianus pours poison into the sleeping king's ear. Claudius rises.

CLAUDIUS. Give me some light. Away!

The court scatters. Hamlet is elated: he'll take the Ghost's word for a thousand pound. Rosencrantz and Guildenstern bring word that his mother wants him. Hamlet hands Guildenstern a recorder: play it. He cannot. Yet you would play upon me, Hamlet says, and pluck out the heart of my mystery. Polonius comes to hurry him. Alone, Hamlet steels himself to speak daggers to his mother, but use none.`,
    beats: [
      [
        "The trap springs",
        "The dumb show repeats the Ghost's story exactly, yet Claudius sits through it; only the spoken version breaks him. The proof is theatrical, and Hamlet trusts it.",
        ["The proof is theatrical", "idea", "Evidence that only a playwright would accept."],
      ],
      [
        "The recorder",
        "Handing Guildenstern a pipe he cannot play, Hamlet names the whole court's project: to sound him, to pluck out his mystery. It is his best scene of open contempt.",
        [
          "pluck out his mystery",
          "dialogue",
          "A prop that turns an accusation into a demonstration.",
        ],
      ],
    ],
  },
  {
    t: "III.3 The King at Prayer",
    chapter: "Act III",
    chars: ["Claudius", "Hamlet"],
    pov: "Claudius",
    loc: "The Chapel",
    date: [Z(2), "1601-03-10"],
    desc: "The murderer tries to pray; the avenger will not strike.",
    text: `Claudius orders Rosencrantz and Guildenstern to escort Hamlet to England at once. Polonius passes through on his way to hide in the queen's closet. Alone, the king kneels.

CLAUDIUS. O, my offence is rank, it smells to heaven. It hath the primal eldest curse upon it, a brother's murder.

He wants forgiveness but cannot give up what he gained by the crime: his crown, his ambition, his queen. Can one be pardoned and keep the offence? In this corrupted world, perhaps; but not above. He tries to bend his stubborn knees.

Hamlet comes upon him there, sword drawn.

HAMLET. Now might I do it pat, now he is praying.

But if he kills Claudius at prayer, the murderer goes to heaven, purged, while his father burns for sins unconfessed. That is hire and salary, not revenge. He will wait until he finds the king drunk, or in a rage, or in the incestuous pleasure of his bed, some act that has no relish of salvation in it. He sheathes the sword and goes to his mother.

CLAUDIUS. My words fly up, my thoughts remain below. Words without thoughts never to heaven go.

He never prayed at all.`,
    beats: [
      [
        "Villain's confession",
        "Claudius is given a soliloquy as honest as any of Hamlet's. He knows exactly what he did and exactly why he will not repent.",
      ],
      [
        "The spared king",
        "Hamlet's reason for not killing Claudius is theological and terrible, and it rests on a mistake: the king was not praying. Irony does the work.",
        ["rests on a mistake", "line", "The delay justified by a false reading of the scene."],
        ["the king was not praying", "sq:ham-sq-revenge"],
      ],
    ],
  },
  {
    t: "III.4 The Closet",
    chapter: "Act III",
    chars: ["Hamlet", "Gertrude", "Polonius", "Ghost"],
    pov: "Hamlet",
    loc: "The Queen's Closet",
    date: [Z(2), "1601-03-10"],
    desc: "A body behind the arras, and a mother forced to look.",
    text: `Polonius hides behind the arras. Hamlet storms in.

GERTRUDE. Hamlet, thou hast thy father much offended.
HAMLET. Mother, you have my father much offended.

He seizes her to set up a glass where she may see her inmost part. She cries out that he will murder her; behind the arras Polonius calls for help. Hamlet drives his sword through the cloth.

HAMLET. How now, a rat? Dead, for a ducat, dead.

It is not the king. It is Polonius. Hamlet calls him a wretched, rash, intruding fool and turns back to his mother. He holds up two portraits: his father, like a god; Claudius, a mildewed ear blasting his wholesome brother. How could she? Gertrude begs him to stop: he has turned her eyes into her very soul, and she sees black spots there.

The Ghost appears, unseen by her, to whet Hamlet's almost blunted purpose. Gertrude sees her son talking to the empty air and believes him mad. He denies it: she must not lay that flattering unction to her soul. Let her not go to the king's bed tonight. He reminds her he is bound for England, with two school friends he trusts as he would adders fanged. Then he drags Polonius's body away.`,
    beats: [
      [
        "The wrong man",
        "The one time Hamlet strikes without thinking, he kills the wrong man. The rashness he lacked at the prayer scene arrives a minute too late and in the wrong room.",
        [
          "a minute too late and in the wrong room",
          "line",
          "Action, finally, and exactly the wrong action.",
        ],
      ],
      [
        "Two portraits",
        "The comparison of the brothers is Hamlet's most public argument, made to an audience of one. The Ghost's return, seen only by him, keeps the question of madness alive.",
        [
          "an audience of one",
          "description",
          "A speech built for a crowd delivered to one person.",
        ],
      ],
    ],
  },
  {
    t: "IV.1 The Queen Reports",
    chapter: "Act IV",
    chars: ["Claudius", "Gertrude", "Rosencrantz", "Guildenstern"],
    pov: "Claudius",
    loc: "The Great Hall",
    date: [Z(2), "1601-03-11"],
    desc: "Gertrude covers for her son, and the king sees his danger.",
    text: `The same night. Gertrude comes to Claudius, shaken, and sends Rosencrantz and Guildenstern out of the room.

GERTRUDE. Mad as the sea and wind when both contend which is the mightier. In his lawless fit, behind the arras hearing something stir, he whips out his rapier, cries "A rat, a rat," and in this brainish apprehension kills the unseen good old man.

She keeps her promise to her son: she says nothing of his sanity or of the accusation against Claudius. She adds that Hamlet weeps for what he has done, which may be her own invention.

CLAUDIUS. O heavy deed. It had been so with us, had we been there.

He sees at once that he was the intended victim, and that the killing will be blamed on him for failing to restrain a madman. The prince must be shipped to England at sunrise, and the deed explained with all the majesty and skill the crown can muster. He calls Rosencrantz and Guildenstern back and sends them to find Hamlet and bring the body to the chapel. He will summon his wisest friends to manage the scandal.

CLAUDIUS. My soul is full of discord and dismay.`,
    beats: [
      [
        "A mother's lie",
        "Gertrude repeats the madness story Hamlet asked her to keep. Whether she believes it or protects him, she has chosen her son over her husband for the first time.",
        [
          "chosen her son over her husband",
          "idea",
          "A loyalty shown only by what a character leaves out.",
        ],
      ],
      [
        "It had been so with us",
        "Claudius's first thought is for himself. The line tells him, and us, that the sword was meant for the king.",
      ],
    ],
  },
  {
    t: "IV.2 The Hidden Body",
    chapter: "Act IV",
    chars: ["Hamlet", "Rosencrantz", "Guildenstern"],
    pov: "Hamlet",
    loc: "The Lobby",
    date: [Z(2), "1601-03-11"],
    desc: "Hamlet plays the madman to the men who spy on him.",
    text: `Another room of the castle. Hamlet has hidden the body. Voices call for him.

HAMLET. Safely stowed. But soft, what noise? Who calls on Hamlet?

Rosencrantz and Guildenstern enter and demand to know where the corpse is, so that it may be carried to the chapel.

HAMLET. Compounded it with dust, whereto 'tis kin.
ROSENCRANTZ. Tell us where 'tis, that we may take it thence.
HAMLET. Do not believe it.
ROSENCRANTZ. Believe what?
HAMLET. That I can keep your counsel and not mine own. Besides, to be demanded of a sponge, what replication should be made by the son of a king?
ROSENCRANTZ. Take you me for a sponge, my lord?
HAMLET. Ay, sir, that soaks up the king's countenance, his rewards, his authorities. But such officers do the king best service in the end. He keeps them, like an ape, in the corner of his jaw; first mouthed, to be last swallowed. When he needs what you have gleaned, it is but squeezing you, and, sponge, you shall be dry again.

Rosencrantz says he does not understand. Hamlet is glad of it: a knavish speech sleeps in a foolish ear. He agrees to be taken to the king, and then runs off shouting as if it were a children's game of hide and seek.`,
    beats: [
      [
        "The sponge",
        "Hamlet's riddle about the sponge tells his friends exactly what they are to the king, and what the king will do with them once squeezed dry.",
      ],
      [
        "Hide and seek",
        "Running off like a child, Hamlet turns a murder hunt into a game. The antic disposition is now a weapon, and it frightens the court more than a sword would.",
        ["turns a murder hunt into a game", "action", "Playfulness as menace."],
      ],
    ],
  },
  {
    t: "IV.3 Sent to England",
    chapter: "Act IV",
    chars: ["Claudius", "Hamlet", "Rosencrantz", "Guildenstern"],
    pov: "Claudius",
    loc: "The Great Hall",
    date: [Z(3), "1601-03-11"],
    desc: "Where is Polonius? At supper, where he is eaten.",
    text: `Claudius tells his lords that Hamlet is dangerous but loved by the people, who judge by their eyes and not their reason; his banishment must look deliberate, not sudden. Hamlet is brought in under guard.

CLAUDIUS. Now, Hamlet, where's Polonius?
HAMLET. At supper.
CLAUDIUS. At supper? Where?
HAMLET. Not where he eats, but where he is eaten. A certain convocation of politic worms are e'en at him. Your worm is your only emperor for diet.

A man may fish with the worm that has eaten a king, he goes on, and eat the fish that fed on that worm: so a king may go a progress through the guts of a beggar. If they cannot find Polonius in heaven, let the king seek him in the other place himself. But if they do not find him within the month, they will nose him as they go up the stairs into the lobby.

Claudius tells him, with tender care, that for his own safety he must leave for England at once. Hamlet bids farewell to his dear mother. Alone, Claudius speaks the truth: the sealed letters he sends to the English king command the present death of Hamlet.

CLAUDIUS. Till I know 'tis done, howe'er my haps, my joys were ne'er begun.`,
    beats: [
      [
        "Politic worms",
        "Hamlet's joke about the worm and the king is a threat dressed as philosophy: a king is only food. The court hears madness; Claudius hears a promise.",
        ["a threat dressed as philosophy", "dialogue", "Menace delivered as a lecture."],
      ],
      [
        "The sealed letters",
        "The king's soliloquy gives the audience knowledge Hamlet lacks: the voyage is a death sentence. Dramatic irony carries the next three scenes.",
        [
          "the voyage is a death sentence",
          "idea",
          "Tell the audience what the hero does not know.",
        ],
        ["knowledge Hamlet lacks", "plant:ham-pp-letter"],
      ],
    ],
  },
  {
    t: "IV.4 Fortinbras Marches",
    chapter: "Act IV",
    chars: ["Hamlet", "Fortinbras", "Captain"],
    pov: "Hamlet",
    loc: "A Plain in Denmark",
    date: [Z(3), "1601-03-12"],
    desc: "An army marches for nothing, and Hamlet finds his resolve.",
    text: `A plain near the coast. Fortinbras leads his army across Denmark, as the king allowed, and sends a captain to announce it. Hamlet, on his way to the ship, questions the captain.

HAMLET. Goes it against the main of Poland, sir, or for some frontier?
CAPTAIN. Truly to speak, and with no addition, we go to gain a little patch of ground that hath in it no profit but the name. To pay five ducats, five, I would not farm it.

Yet two thousand souls and twenty thousand ducats will be spent to settle the question of this straw. The others move on. Hamlet stays behind.

HAMLET. How all occasions do inform against me and spur my dull revenge.

What is a man, if his chief good is but to sleep and feed? A beast, no more. God did not give us reason to let it rust in us unused. Is it bestial oblivion, or some craven scruple of thinking too precisely on the event? He has cause, and will, and strength, and means to do it, and examples gross as earth exhort him: this army, led by a delicate and tender prince, risking everything for an eggshell.

HAMLET. O, from this time forth, my thoughts be bloody, or be nothing worth.

And he boards the ship for England.`,
    beats: [
      [
        "The eggshell war",
        "The captain's flat description of a war over worthless ground is the play's most practical speech. It sets honour against sense and lets Hamlet draw the wrong lesson.",
        ["honour against sense", "idea", "A foil whose example the hero misreads."],
      ],
      [
        "Bloody thoughts",
        "The last soliloquy ends in a vow of violence made while sailing away from the man he should kill. Resolve and circumstance point in opposite directions.",
      ],
    ],
  },
  {
    t: "IV.5 Ophelia's Madness",
    chapter: "Act IV",
    chars: ["Ophelia", "Gertrude", "Claudius", "Laertes", "Horatio"],
    loc: "The Great Hall",
    date: [Z(3), "1601-03-20"],
    desc: "Ophelia sings, and Laertes storms the palace.",
    text: `Weeks later. A gentleman tells Gertrude that Ophelia is distracted; her speech is nothing, yet it makes hearers guess at meanings. Gertrude, guilty, lets her in.

OPHELIA. Where is the beauteous majesty of Denmark?

She sings scraps of ballads: of a lover dead and gone, with a grass-green turf at his head; of a girl who went to a young man's window on Saint Valentine's day. Claudius tries to speak to her gently. She thanks the company and goes, saying her brother shall know of it.

CLAUDIUS. When sorrows come, they come not single spies, but in battalions.

Polonius was buried in secret, without honour; the people are muttering. And now Laertes has come back from France in a rage, and a mob at his back cries "Laertes shall be king!" He breaks in the doors.

LAERTES. O thou vile king, give me my father.

Claudius faces him calmly: there's such divinity doth hedge a king that treason can but peep. He will prove he is innocent of Polonius's death. Then Ophelia returns, handing out flowers: rosemary for remembrance, pansies for thoughts, fennel and columbines, rue for herself. She would give violets, but they withered all when her father died. Laertes, seeing her, swears vengeance on whoever did this.`,
    beats: [
      [
        "Ballads",
        "Ophelia in madness finally speaks freely, and says in songs what no one let her say in sense: of death, of a lover, of a father buried in haste.",
        ["says in songs what no one let her say", "line", "Madness as the only permitted speech."],
        ["a father buried in haste", "sq:ham-sq-ophelia"],
      ],
      [
        "The second son",
        "Laertes does in an hour what Hamlet could not in months: he raises a crowd and confronts the king. The play sets the two avenging sons side by side.",
        [
          "does in an hour what Hamlet could not in months",
          "idea",
          "The mirror character who acts.",
        ],
      ],
    ],
  },
  {
    t: "IV.6 Letters from the Sea",
    chapter: "Act IV",
    chars: ["Horatio", "Sailor"],
    loc: "The Great Hall",
    date: [Z(3), "1601-03-21"],
    desc: "Pirates have brought Hamlet home.",
    text: `Another room in the castle. A servant tells Horatio that seafaring men have asked to see him. Horatio does not know who in the world would send him greetings, unless it is Lord Hamlet.

A sailor enters with letters, one for the ambassador bound for England, which they believe means Horatio, and others for the king.

HORATIO (reading). "Horatio, when thou shalt have overlooked this, give these fellows some means to the king; they have letters for him. Ere we were two days old at sea, a pirate of very warlike appointment gave us chase. Finding ourselves too slow of sail, we put on a compelled valour, and in the grapple I boarded them. On the instant they got clear of our ship, so I alone became their prisoner. They have dealt with me like thieves of mercy, but they knew what they did: I am to do a good turn for them. Let the king have the letters I have sent, and repair thou to me with as much speed as thou wouldst fly death. I have words to speak in thine ear will make thee dumb. These good fellows will bring thee where I am. Rosencrantz and Guildenstern hold their course for England; of them I have much to tell thee. Farewell. He that thou knowest thine, Hamlet."

Horatio takes the sailors to deliver their letters, and then to the prince.`,
    beats: [
      [
        "Thieves of mercy",
        "The pirate rescue is the play's one stroke of pure chance, reported in a letter. Hamlet's return owes nothing to planning and everything to fortune.",
        [
          "one stroke of pure chance",
          "idea",
          "Luck reported, not staged, so it does not cheapen the tragedy.",
        ],
      ],
      [
        "Much to tell",
        "The letter's last lines promise news of Rosencrantz and Guildenstern without giving it, so the audience waits for Hamlet's account in the final scene.",
      ],
    ],
  },
  {
    t: "IV.7 The Plot with Laertes",
    chapter: "Act IV",
    chars: ["Claudius", "Laertes", "Gertrude"],
    pov: "Claudius",
    loc: "The Great Hall",
    date: [Z(3), "1601-03-21"],
    desc: "A fencing match arranged for murder; Ophelia drowns.",
    text: `Claudius has persuaded Laertes that Hamlet killed Polonius and sought the king's own life. Why not punish him? Because the queen lives almost by his looks, and the common people love him. Then a letter arrives: Hamlet is back, naked on the kingdom's shore, and will come tomorrow.

Claudius thinks fast. He reminds Laertes how Hamlet envied his skill with the rapier. They will arrange a friendly wager, a fencing match. Laertes will choose a foil with no button on its point, and pay him back for his father.

LAERTES. I will do it, and for that purpose I'll anoint my sword. I bought an unction of a mountebank so mortal that where it draws blood no cataplasm can save.

Claudius adds a second string: if that fails, he will have a cup prepared, and when Hamlet is hot and dry from the bout and calls for drink, one sip will finish it.

Gertrude enters with dreadful news. Ophelia, climbing a willow by the brook to hang her garlands of crow-flowers, nettles, daisies and long purples, fell when a branch broke. Her clothes spread wide and bore her up a while, mermaid-like, as she sang old tunes, until they drank their fill and pulled her down to muddy death.

LAERTES. Too much of water hast thou, poor Ophelia, and therefore I forbid my tears.`,
    beats: [
      [
        "The unbated foil",
        "The murder plan has three layers, the sharp point, the poison, the cup, and each one will come back to kill its maker. Claudius plans too thoroughly.",
        [
          "each one will come back to kill its maker",
          "idea",
          "Overplanned villainy that turns on itself.",
        ],
        ["the sharp point, the poison, the cup", "plant:ham-pp-foil"],
      ],
      [
        "The willow",
        "Ophelia's death is told by Gertrude in a long, beautiful speech, and its very beauty raises the question the gravediggers will ask: did she fall, or choose to?",
        [
          "did she fall, or choose to",
          "line",
          "Leave the manner of a death open for a later scene to argue.",
        ],
      ],
    ],
  },
  {
    t: "V.1 The Graveyard",
    chapter: "Act V",
    chars: ["Hamlet", "Horatio", "Gravedigger", "Laertes", "Claudius", "Gertrude"],
    pov: "Hamlet",
    loc: "The Churchyard",
    date: [Z(4), "1601-03-22"],
    desc: "Yorick's skull, and a grave fought over.",
    text: `A churchyard. Two gravediggers argue whether a woman who drowned herself deserves Christian burial: if she had not been a gentlewoman, she would have been buried outside the wall. The first digger sings as he shovels.

Hamlet and Horatio come upon them. Skulls are thrown up: this one might have been a politician, this a courtier, this a lawyer with his quiddities. Whose grave is this? The digger's own, he says, since he lies in it. He has been sexton since the day young Hamlet was born, he who is mad and sent into England, where the men are as mad as he.

GRAVEDIGGER. Here's a skull now hath lain in the earth three and twenty years. This same skull, sir, was Yorick's, the king's jester.
HAMLET. Alas, poor Yorick. I knew him, Horatio, a fellow of infinite jest.

He held me on his back a thousand times, Hamlet says; where be your gibes now? Even Alexander returned to dust and may be stopping a beer barrel.

A funeral procession approaches with maimed rites. It is Ophelia. Laertes leaps into the grave to hold her once more. Hamlet, hearing him rant, leaps in after him.

HAMLET. I loved Ophelia. Forty thousand brothers could not, with all their quantity of love, make up my sum.

They are pulled apart. Claudius whispers to Laertes: patience, the match is set.`,
    beats: [
      [
        "The skull",
        "Holding Yorick's skull, Hamlet meets death as a fact rather than an idea. The gravediggers' jokes do what his soliloquies could not: make mortality ordinary.",
        ["make mortality ordinary", "line", "Comedy as the route to acceptance."],
      ],
      [
        "Into the grave",
        "Two mourners fight over a grave. Hamlet's claim of forty thousand brothers is grief at last spoken aloud, and far too late to reach her.",
      ],
    ],
  },
  {
    t: "V.2 The Duel",
    chapter: "Act V",
    chars: ["Hamlet", "Horatio", "Osric", "Claudius", "Gertrude", "Laertes", "Fortinbras"],
    pov: "Hamlet",
    loc: "The Great Hall",
    date: [Z(4), "1601-03-23"],
    desc: "The readiness is all.",
    text: `Hamlet tells Horatio how, sleepless on the ship, he opened the sealed commission and found his own death ordered. He wrote a new one, sealed it with his father's signet, and sent Rosencrantz and Guildenstern to the death meant for him. They made love to this employment, he says; they are not near his conscience.

The foppish courtier Osric brings the king's wager on a fencing match with Laertes. Hamlet has a misgiving about his heart, but dismisses it.

HAMLET. There is special providence in the fall of a sparrow. If it be now, 'tis not to come. The readiness is all.

He asks Laertes' pardon before the court. They fence. Hamlet scores; Claudius drops a pearl into a cup and offers it. Gertrude drinks to her son's fortune before Claudius can stop her. Laertes wounds Hamlet with the unbated, poisoned point; in the scuffle they exchange rapiers and Hamlet wounds him with it. The queen falls.

GERTRUDE. The drink, the drink. I am poisoned.
LAERTES. The king, the king's to blame.

Hamlet stabs Claudius and forces the poisoned cup to his lips. Laertes dies asking forgiveness. Hamlet stops Horatio from drinking the rest: he must live to tell the story. Cannon announce Fortinbras, returning from Poland; Hamlet gives him his dying voice.

HAMLET. The rest is silence.

Fortinbras orders a soldier's funeral, and Denmark has a new king.`,
    beats: [
      [
        "Readiness",
        "The Hamlet who fences is not the Hamlet who delayed. He has given up planning and trusts providence, and in that surrender he finally acts.",
        ["in that surrender he finally acts", "line", "Resolution through acceptance, not effort."],
      ],
      [
        "The rest is silence",
        "Every plant of the plot pays off in one scene: the poison, the foil, the cup, the letter, the heir. Horatio survives to tell it, and the play ends by asking to be told again.",
        [
          "ends by asking to be told again",
          "idea",
          "An ending that makes the witness the storyteller.",
        ],
      ],
    ],
  },
];
