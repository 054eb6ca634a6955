// The last three cases of the season and the Season Spine, condensed in the program's own words
// from the public-domain collection of 1892.
import type { HolmesSlot } from "./holmesCasesA";

const H = "Sherlock Holmes";
const W = "Dr John Watson";

export const TWISTED_LIP: HolmesSlot[] = [
  [
    "The Bar of Gold",
    "The Bar of Gold",
    3,
    "1889-06-19",
    [H, W],
    "Watson finds Holmes disguised in an opium den.",
    `Late one June night Kate Whitney, a friend of Mrs Watson's, comes weeping to their door: her husband Isa has been two days in an opium den in Upper Swandam Lane, and will Watson fetch him home? Watson drives to the Bar of Gold, a vile alley behind the high wharves on the north side of the river, between a slop-shop and a gin-shop. Down a steep flight of steps worn hollow in the centre lies a long, low room, thick and heavy with brown opium smoke, and terraced with wooden berths.

He finds Whitney, pale and haggard, and packs him off in a cab. As he passes a tall, thin old man by the brazier, a voice whispers, "Walk past me, and then look back at me." The wrinkles are gone, the dull eyes regain their fire: it is Sherlock Holmes, grinning at his surprise.

Holmes is not there as a smoker. He is hunting for a missing man, Neville St Clair, and his trail leads to this very house. The lascar who runs it has sworn vengeance on Holmes, and the trap-door at the back of the building, near the corner of Paul's Wharf, could tell some strange tales of what has passed through it on moonless nights.`,
  ],
  [
    "The Face at the Window",
    "The Cedars",
    3,
    "1889-06-19",
    [H, W, "Mrs St Clair"],
    "A wife sees her husband cry out from an upper window.",
    `Holmes drives Watson in a high dog-cart out to Lee in Kent, where he has been lodging with Mrs St Clair at her villa, The Cedars. On the way he lays out the case. Neville St Clair, a gentleman of good habits, a loving husband and father of two, goes into the City every morning and returns every evening by the 5.14 from Cannon Street.

On Monday last Mrs St Clair, in the City to collect a parcel, happened to walk down Swandam Lane. She heard a cry and, looking up, saw her husband at a second-floor window, beckoning wildly to her, his face agitated. Then he vanished as though plucked from behind. She noticed that he had no collar or necktie on, though he had left home in both.

She rushed up to the door of the Bar of Gold. The lascar and a Dane pushed her back into the street. She came back with the police. In the front room on the second floor they found only a crippled beggar, a hideous creature called Hugh Boone, who swore no one else had been there. Then she saw a box of children's bricks on the table that her husband had promised to bring home. In a room behind they found his coat and clothes, and on the windowsill, smears of blood.`,
  ],
  [
    "Hugh Boone",
    "Threadneedle Street",
    3,
    "1889-06-19",
    [H, W],
    "A famous beggar with a ready wit.",
    `Hugh Boone is known to every man who goes much to the City. He sits in a small angle in the wall on the left-hand side of Threadneedle Street, cross-legged, with a tiny stock of matches on his lap, and a greasy leather cap upturned on the pavement beside him. His face is hideous: a shock of orange hair, a pale face disfigured by a horrible scar which, by its contraction, has turned up the outer edge of his upper lip. His bulldog chin is sharp, and his eyes a piercing dark. Yet his wit is always ready with a reply to any piece of chaff, and the coins rain into his cap.

The police arrested him. He denied all knowledge of St Clair. There was blood on his shirt sleeve from a cut finger. At low tide they found St Clair's coat on the mud flats below the window, its pockets stuffed with pennies and halfpennies: four hundred and twenty-one pennies and two hundred and seventy halfpennies. The theory is that Boone threw the body out of the window and, fearing the coat would float, weighted it with coins from his secret hoard. He was hurrying to dispose of the rest of the clothes when the police arrived.

"It is a case," says Holmes, "which at first sight seems simple, yet presents some very curious features."`,
  ],
  [
    "A Letter from the Dead",
    "The Cedars",
    3,
    "1889-06-19",
    [H, W, "Mrs St Clair"],
    "He is alive, the wife insists, and she has proof.",
    `Mrs St Clair, a little blonde woman in light mousseline de soie, meets them at the door of The Cedars with hope in her face. She has had a letter this very day, in her husband's hand. The envelope was posted at Gravesend, addressed in a bad, inky hand by someone who did not know the address well. Inside, in pencil on the flyleaf of a book, the words: "Dearest, do not be frightened. All will come well. There is a huge error which it may take some little time to rectify. Wait in patience. Neville." Enclosed was his signet ring.

Holmes examines the envelope with his lens. The address was written by a man who had to inquire it; the note was written hurriedly by a man in distress. He concedes it is very possibly the husband's hand. But it may have been written on Monday and only posted today.

"Did you see any sign of my husband's face in that window?" asks Mrs St Clair. She saw him plainly, she says, and she is convinced he is alive. Holmes spends the night sitting up on a pile of cushions in his bedroom, smoking an old briar pipe and gazing at the ceiling, shag tobacco heaped before him, while Watson sleeps.`,
  ],
  [
    "The Sponge",
    "The Cedars",
    3,
    "1889-06-20",
    [H, W],
    "At dawn Holmes takes a bath sponge to Bow Street.",
    `Watson wakes at dawn to find the pipe still between Holmes's lips, the smoke still curling upward, the room full of a dense tobacco haze, and nothing left of the heap of shag he saw the night before.

"Awake, Watson?" asks Holmes. "Game for a morning drive? I think, Watson, that you are now standing in the presence of one of the most absolute fools in Europe. I deserve to be kicked from here to Charing Cross. But I think I have the key of the affair now."

"And where is it?" asks Watson, smiling.

"In the bathroom," Holmes answers. "Oh, yes, I am not joking. I have just been there, and I have taken it out, and I have got it in this Gladstone bag. Come on, my boy, and we shall see whether it will not fit the lock."

They drive fast through the empty roads and over the river into London, past the long lines of shuttered shops and carts of produce on their way to the markets. Holmes sits silent, his chin on his breast, then breaks into a chuckle now and again. At Bow Street police station Inspector Bradstreet takes them down to the cells, where the beggar lies asleep, very dirty.`,
  ],
  [
    "Boone Unmasked",
    "Bow Street",
    3,
    "1889-06-20",
    [H, W, "Hugh Boone", "Inspector Bradstreet"],
    "Under the paint is Neville St Clair.",
    `Holmes takes a large bath sponge from his bag, moistens it in a jug of water, and rubs it twice vigorously across and down the prisoner's face.

"Let me introduce you," he shouts, "to Mr Neville St Clair, of Lee, in the county of Kent."

The coarse brown tint goes; the horrid scar that seamed the face across goes with it, and the twisted lip that gave the repulsive sneer. A tug brings away the tangled red hair, and there, sitting up in his bed, is a pale, sad-faced, refined-looking man, black-haired and smooth-skinned, rubbing his eyes and staring about him with sleepy bewilderment. He sees he is discovered and buries his face in the pillow.

"Great heavens," cries Bradstreet. "It is, indeed, the missing man. I know him from the photograph."

St Clair turns with the reckless air of a man who abandons himself to his destiny. "And pray what am I charged with?" he asks. With making away with Mr Neville St Clair, Holmes says, and that cannot be sustained unless they make a case of attempted suicide of it. He has not committed any crime, but he has committed a very great error.`,
  ],
  [
    "The Beggar's Confession",
    "Bow Street",
    3,
    "1889-06-20",
    [H, "Neville St Clair"],
    "Twenty-six shillings a day.",
    `St Clair tells his story. His father was a schoolmaster; he had a good education, travelled, took to the stage, and became a reporter on a London evening paper. His editor wanted a series on begging in the metropolis, and he volunteered to supply it. An actor's skill with make-up, a little flesh-coloured plaster, a red shock of hair, and he took his station in the busiest part of the City. At night he found he had received no less than twenty-six shillings and fourpence.

Soon after, he had to pay a debt of twenty-five pounds. He took a fortnight's holiday from the paper and begged the sum in ten days. After that he could not go back to two pounds a week when he could earn as much in a day by smearing his face and sitting still. Only the lascar who ran the Bar of Gold, where he changed each evening, knew his secret.

On Monday, changing back in the upper room, he looked out and saw his wife in the street staring up at him. He gave a cry of surprise and threw up his arms to cover his face. He tore off his clothes, smeared his face, and threw his coat, weighted with the day's coins, out of the window before the police could come.`,
  ],
  [
    "No More of Hugh Boone",
    "The Cedars",
    3,
    "1889-06-21",
    [H, W, "Neville St Clair"],
    "A secret kept from a wife, now over.",
    `The lascar, St Clair explains, had taken his letter to post and forgotten it for several days, which is why his wife received it late. He gave the ring to show he was alive. He had thought only of keeping his secret from his children, who would be shamed by their father's trade.

Inspector Bradstreet is satisfied that no crime has been committed, only a great deception. "If the police are to hush this thing up," he says, "there must be no more of Hugh Boone."

"I have sworn it by the most solemn oaths which a man can take," says St Clair.

"In that case I think it probable that no further steps may be taken. But if you are found again, then all must come out."

Holmes and Watson drive back to Baker Street in the morning sun. Holmes says he reached the answer by sitting upon five pillows and consuming an ounce of shag. It was the box of bricks that first caught at him: a man does not buy his children toys and then commit suicide or murder. And the wife saw her husband without his collar, so he was changing his clothes, not being attacked. The beggar's face, painted daily, was the one thing in the case that had never been examined.`,
  ],
];

export const CARBUNCLE: HolmesSlot[] = [
  [
    "A Battered Hat",
    "221B Baker Street",
    4,
    "1889-12-27",
    [H, W, "Peterson"],
    "A goose and a hat left in the street on Christmas morning.",
    `Watson calls on Holmes on the second morning after Christmas to wish him the compliments of the season. He finds him lounging on the sofa in a purple dressing gown, a pipe-rack within reach, studying a very seedy and disreputable hard-felt hat, much the worse for wear and cracked in several places.

Holmes explains. Peterson, the commissionaire, was walking home at four on Christmas morning when he saw a tall man carrying a white goose over his shoulder, set upon by a gang of roughs. The man raised his stick to defend himself, smashed the shop window behind him, and, seeing Peterson's uniform, dropped the goose, took to his heels, and vanished. The roughs fled too. Peterson was left with the hat and the goose, which bore a card reading "For Mrs Henry Baker". There are some thousands of Bakers in London.

From the hat alone, Holmes reads a good deal about its owner. He is highly intellectual, has fallen on evil days, was once well-to-do, and his wife has ceased to love him. He is middle-aged, leads a sedentary life, goes out little, and has grizzled hair, recently cut, which he anoints with lime-cream. And it is extremely improbable that he has gas laid on in his house.`,
  ],
  [
    "The Blue Stone",
    "221B Baker Street",
    4,
    "1889-12-27",
    [H, W, "Peterson"],
    "The goose's crop holds the Countess's jewel.",
    `Watson laughs at the gas, and Holmes explains that there are tallow stains on the hat, which means the owner walks upstairs at night with his hat in one hand and a guttering candle in the other. As to the wife: the hat has not been brushed for weeks. When a man's wife lets him go out like that, she has lost her affection.

At that moment Peterson rushes into the room with flushed cheeks and the face of a man who is dazed with astonishment. "The goose, Mr Holmes! The goose, sir!" His wife found something in its crop. He holds out his hand, and in the centre of his palm lies a brilliantly scintillating blue stone, rather smaller than a bean in size, but of such purity and radiance that it twinkles like an electric point in the dark hollow of his hand.

Holmes sits up with a whistle. It is the Countess of Morcar's blue carbuncle, stolen five days ago from her room at the Hotel Cosmopolitan, with a reward of a thousand pounds for its return. A plumber named John Horner, who had been repairing the grate in her dressing room, has already been arrested for it, protesting his innocence, on the evidence of James Ryder, the hotel's upper attendant.`,
  ],
  [
    "An Advertisement",
    "221B Baker Street",
    4,
    "1889-12-27",
    [H, W, "Henry Baker"],
    "The hat's owner comes for his goose.",
    `Holmes drafts an advertisement for the evening papers: "Found at the corner of Goodge Street, a goose and a black felt hat. Mr Henry Baker can have the same by applying at 6.30 this evening at 221B Baker Street." He sends Peterson to buy another goose, since the original has been eaten.

At half past six a tall man in a Scotch bonnet, his coat buttoned up to the chin, sits in the glow of the fanlight. He is Henry Baker. He is glad to have his hat back. As to the goose, he takes the new bird without hesitation and without any question of its crop, which convinces Holmes he knows nothing of the stone. He bought the goose, he says, from a goose club at the Alpha Inn, near the Museum, where he and some other regulars paid a few pence each week towards a bird at Christmas.

He goes off with his new goose, solemnly bowing. "So much for Mr Henry Baker," says Holmes. "It is quite certain that he knows nothing whatever about the matter. Are you hungry, Watson?" "Not particularly." "Then I suggest that we turn our dinner into a supper and follow up this clue while it is still hot."`,
  ],
  [
    "The Alpha and Covent Garden",
    "Covent Garden",
    4,
    "1889-12-27",
    [H, W, "Mr Breckinridge"],
    "A bet on a goose with a salesman who will not tell.",
    `It is a bitter night. They walk through the doctors' quarter to the Alpha Inn, where the landlord tells them the geese came from a salesman named Breckinridge, in Covent Garden.

At the market they find a stall with the name Breckinridge on it, and the proprietor, a horsy-looking man with a sharp face and trim side-whiskers, putting up the shutters. When Holmes asks where the Alpha geese came from, he loses his temper. He has been pestered all day about those geese, he says, and he will not say a word.

Holmes, quite unperturbed, bets him a sovereign that the bird he sold the Alpha was country bred. Breckinridge, unable to resist, fetches his ledgers and triumphantly shows the entry: twenty-four geese from Mrs Oakshott, 117 Brixton Road, sold to Mr Windigate of the Alpha at twelve shillings. Holmes pays the sovereign with a look of deep chagrin, and outside he laughs silently.

"When you see a man with whiskers of that cut and the pink un protruding out of his pocket, you can always draw him by a bet," he says. Before they can leave, a little rat-faced fellow appears at the stall asking about the very same geese.`,
  ],
  [
    "Ryder",
    "221B Baker Street",
    4,
    "1889-12-27",
    [H, W, "James Ryder"],
    "The hotel attendant confesses.",
    `Holmes overtakes the rat-faced little man in the street and touches him on the shoulder. He starts round, the colour draining from his face. Holmes says he can help him find a certain goose, one of those from Mrs Oakshott, which went to the Alpha; a white one with a black bar across the tail. The man can hardly contain his eagerness. He gives his name as John Robinson, but Holmes suggests it would be more convenient to know the real one. It is James Ryder, upper attendant at the Hotel Cosmopolitan.

In the warm sitting room at Baker Street Holmes unlocks his strong box and holds up the blue carbuncle, which shines out like a star with a cold, brilliant, many-pointed radiance. Ryder stands glaring with a drawn face, uncertain whether to claim or disown it.

"The game's up, Ryder," says Holmes quietly. Ryder sinks onto the hearthrug and clutches at Holmes's knees. He confesses. The Countess's maid, Catherine Cusack, told him of the stone. They knew Horner had been in trouble before and would be suspected. When Horner had gone, Ryder rifled the jewel case, raised the alarm, and had the poor plumber arrested.`,
  ],
  [
    "The Goose with the Barred Tail",
    "Brixton Road",
    4,
    "1889-12-27",
    [H, W, "James Ryder"],
    "He hid the stone in a living bird.",
    `With the police sure to search him, Ryder took the stone to his sister, Mrs Oakshott, who was fattening geese for the market in Brixton Road. Behind the house, among the birds, an idea came to him. His sister had promised him a goose for Christmas. He would take his goose now, and in it he would carry the stone through the streets.

He caught a fine big white one with a barred tail, prised its bill open, and thrust the stone down its throat as far as his finger could reach. The bird gave a gulp and he felt the stone pass into its crop. But the creature flapped and struggled, and his sister came out, and while he turned to speak to her the brute broke loose and fluttered off among the others.

When he finally chose his bird and carried it to a friend's to cut it open, there was no stone. He rushed back. There had been two barred-tailed birds, his sister said, and she could never tell them apart; the other had gone with the rest of the flock to Breckinridge of Covent Garden that very morning. He had been hunting for it ever since. "Oh, Heaven help me," he cries, his face buried in his hands.`,
  ],
  [
    "Get Out!",
    "221B Baker Street",
    4,
    "1889-12-27",
    [H, W, "James Ryder"],
    "Holmes lets the thief go.",
    `There is a long silence, broken only by Ryder's heavy breathing and the measured tapping of Holmes's fingertips on the edge of the table. Then Holmes rises and throws open the door.

"Get out!" he says.

"What, sir! Oh, Heaven bless you!"

"No more words. Get out!"

And no more words are needed. There is a rush, a clatter upon the stairs, the bang of a door, and the crisp rattle of running footfalls from the street.

"After all, Watson," says Holmes, reaching up his hand for his clay pipe, "I am not retained by the police to supply their deficiencies. If Horner were in danger it would be another thing; but this fellow will not appear against him, and the case must collapse. I suppose that I am commuting a felony, but it is just possible that I am saving a soul. This fellow will not go wrong again; he is too terribly frightened. Send him to gaol now, and you make him a gaolbird for life. Besides, it is the season of forgiveness."`,
  ],
  [
    "The Woodcock",
    "221B Baker Street",
    4,
    "1889-12-27",
    [H, W],
    "Supper, and the stone sent to the Countess.",
    `Holmes rings for Mrs Hudson. Chance, he says, has put in their way a most singular and whimsical problem, and its solution is its own reward. The stone will go back to the Countess with a note, and the plumber John Horner will be released when the evidence against him falls away.

Watson, turning it over, remarks that the whole thing hung on a hat found in the street and a goose with a barred tail. "A series of events," Holmes agrees, "any one of which might have happened to anyone, but which together took a man from a hotel dressing room to a stall in Covent Garden, and left a stone worth a fortune in the crop of a bird."

He lights his pipe and stretches his long legs to the fire. Outside, the fog presses against the windows and the bells of the churches ring the last of the Christmas week. Then he rings again. "If you will have the goodness to touch the bell, Doctor, we will begin another investigation, in which, also, a bird will be the chief feature." And Mrs Hudson brings in the woodcock for supper.`,
  ],
];

export const BAND: HolmesSlot[] = [
  [
    "A Lady in Black",
    "221B Baker Street",
    5,
    "1883-04-06",
    [H, W, "Helen Stoner"],
    "A young woman in terror, her arm bruised.",
    `Early one April morning in 1883, in the days when Watson still shared the rooms in Baker Street, Holmes wakes him at a quarter past seven. A young lady has come in a considerable state of excitement. She is dressed in black and heavily veiled, and she trembles, not from cold but from fear.

"You have come in by train this morning, I see," says Holmes. "And you had a good drive in a dog-cart, along heavy roads, before you reached the station." There are fresh splashes of mud on the left arm of her jacket. She is Miss Helen Stoner, and she lives with her stepfather, Dr Grimesby Roylott, the last survivor of one of the oldest Saxon families in England, at Stoke Moran on the western border of Surrey.

Her mother left a considerable income, to pass to the daughters on their marriage. Two years ago her twin sister, Julia, was engaged to be married. A fortnight before the wedding, she died, in the night, in terror. Helen heard her scream, ran to her, and found her in her nightdress, her face blanched with fear, writhing in convulsions. Her last words were, "Oh, my God! Helen! It was the band! The speckled band!"`,
  ],
  [
    "The Whistle in the Night",
    "221B Baker Street",
    5,
    "1883-04-06",
    [H, W, "Helen Stoner"],
    "A low whistle, a metallic clang, and now Helen's turn.",
    `Helen goes on. Before she died, Julia had asked her whether she ever heard a low, clear whistle in the dead of night, about three in the morning. Helen had not. She sleeps soundly. Julia thought it might come from the gypsies whom their stepfather allows to camp on the estate. On the night of the death, Helen heard the whistle herself, and a few moments later a clanging sound, as if a mass of metal had fallen.

The coroner found nothing: the doors and windows were locked, the chimney barred, the walls sound. There were no marks of violence and no sign of poison. The only other creatures about were the gypsies, and a cheetah and a baboon, which their stepfather, who has a passion for Indian animals, lets wander freely over the grounds.

Now Helen is to be married herself. Two days ago repairs were begun in the west wing and she was moved into her dead sister's room, to sleep in the very bed. Last night she heard the low whistle. She lit the lamp and saw nothing, but she was too shaken to go to bed again, and came to London at first light. Holmes pushes back the lace frill of her sleeve. Five little livid spots, the marks of four fingers and a thumb, are printed upon her white wrist.`,
  ],
  [
    "Dr Grimesby Roylott",
    "221B Baker Street",
    5,
    "1883-04-06",
    [H, W, "Dr Grimesby Roylott"],
    "The stepfather bends a poker.",
    `Holmes promises to come to Stoke Moran that afternoon, while the stepfather is in town, and Miss Stoner leaves. Hardly has she gone when the door is dashed open and a huge man frames himself in the aperture. His costume is a peculiar mixture of the professional and the agricultural: black top-hat, long frock coat, a pair of high gaiters, with a hunting crop swinging in his hand. His face is seared with a thousand wrinkles, burned yellow with the sun, and marked with every evil passion.

"Which of you is Holmes?" he demands. "I am Dr Grimesby Roylott, of Stoke Moran. My stepdaughter has been here. I have traced her. What has she been saying to you?"

Holmes replies that it is a little cold for the time of year. Roylott shakes with rage. "I know you, you scoundrel! Holmes, the meddler! Holmes, the busybody! Holmes, the Scotland Yard Jack-in-office! Don't you dare meddle with my affairs." He seizes the steel poker and bends it into a curve with his huge brown hands, and hurls it down, and strides out.

Holmes laughs, picks up the poker, and with a sudden effort straightens it out again. Then he goes to Doctors' Commons to see the will of the dead wife.`,
  ],
  [
    "Stoke Moran",
    "Stoke Moran",
    5,
    "1883-04-06",
    [H, W, "Helen Stoner"],
    "A bell-rope that rings nothing, a ventilator to nowhere.",
    `The will shows that each daughter, on marriage, may claim an income of some two hundred and fifty pounds. If both had married, Roylott would have had a mere pittance. He has the strongest motive for standing in the way of any marriage. Watson is to bring his revolver; an Eley's No. 2 is an excellent argument with gentlemen who can twist steel pokers into knots.

At Stoke Moran, a grey, lichen-blotched old manor house, Helen shows them the rooms. The windows cannot be opened from outside; the shutters are solid iron. In the sister's room Holmes sits silent, his eyes travelling round and round and up and down. He notices a thick bell-pull hanging down beside the bed, the tassel lying on the pillow. It was put in only two years ago. He gives it a brisk tug. It is a dummy, fastened to a hook just above where the little opening of a ventilator is.

The ventilator does not communicate with the open air, but with the next room, Dr Roylott's. The bed is clamped to the floor so that it cannot be moved. "Very strange," says Holmes. "A bell that does not ring, a ventilator that does not ventilate. There are one or two very singular points about this room."`,
  ],
  [
    "The Safe and the Saucer",
    "Stoke Moran",
    5,
    "1883-04-06",
    [H, W, "Helen Stoner"],
    "A saucer of milk and a dog lash tied in a loop.",
    `Dr Roylott's chamber is larger than his stepdaughter's, but as plainly furnished. A camp bed, a small wooden shelf full of books, mostly technical, an armchair beside the bed, a plain wooden chair against the wall, a round table, and a large iron safe are the principal things which meet the eye.

"What's in here?" asks Holmes, tapping the safe. "My stepfather's business papers," says Helen. "There isn't a cat in it, for example?" "No. What a strange idea!" "Well, look at this!" He takes up a small saucer of milk which stands on the top of it. "No; we don't keep a cat. But there is a cheetah and a baboon." "Ah, yes, of course! Well, a cheetah is just a big cat, and yet a saucer of milk does not go very far in satisfying its wants, I dare say."

He examines the seat of the wooden chair with his lens, and then a small dog lash hung on one corner of the bed. The lash is curled upon itself and tied so as to make a loop of whipcord. "What do you make of that, Watson?" "It's a common enough lash. But I don't know why it should be tied." "That is not quite so common, is it? Ah, me! It's a wicked world, and when a clever man turns his brains to crime it is the worst of all."`,
  ],
  [
    "The Vigil",
    "Stoke Moran",
    5,
    "1883-04-06",
    [H, W],
    "Darkness, a whistle, and a cane.",
    `Holmes tells Helen to plead a headache and keep to her room until her stepfather has retired, then to open her shutters, put a lamp in the window as a signal, and move into her own old room for the night. They will spend the night in her sister's room.

From the inn across the way they see Roylott drive home, and at eleven a single bright light shines out in front of them. They cross the dark lawn. A hideous distorted child throws itself writhing on the grass and dashes away into the darkness: the baboon. Watson grips Holmes's wrist.

Inside, Holmes lays a long thin cane on the bed beside him. They sit in absolute darkness, without a light, for the smallest glimmer through the ventilator would give them away. From far away come the deep tones of the parish clock, tolling every quarter of an hour. Midnight, and one, and two, and three, and still they sit waiting silently.

Suddenly there is a momentary gleam of light up in the direction of the ventilator, which vanishes immediately, and then a strong smell of burning oil and heated metal. Someone in the next room has lit a dark-lantern. Then a gentle sound, like a small jet of steam escaping continually from a kettle.`,
  ],
  [
    "The Speckled Band",
    "Stoke Moran",
    5,
    "1883-04-07",
    [H, W, "Dr Grimesby Roylott"],
    "The swamp adder turns on its master.",
    `The instant the sound is heard, Holmes springs from the bed, strikes a match, and lashes furiously with his cane at the bell-pull. "You see it, Watson?" he yells. "You see it?" Watson sees nothing, but he hears a low, clear whistle, and sees Holmes's face deadly pale and filled with horror and loathing.

Holmes stops striking and gazes up at the ventilator. Suddenly there breaks from the silence of the night the most horrible cry Watson has ever heard. It swells up louder and louder, a hoarse yell of pain and fear and anger all mingled in the one dreadful shriek.

They take the dark-lantern and go into Roylott's room. The door of the safe stands ajar. Beside the table, in the wooden chair, sits Dr Grimesby Roylott, clad in a long grey dressing gown, his bare ankles protruding beneath, his chin cocked upwards and his eyes fixed in a dreadful rigid stare. Round his brow he has a peculiar yellow band, with brownish speckles, which seems to be bound tightly round his head.

"The band! The speckled band!" whispers Holmes. The band begins to move, and there rears itself from among his hair the squat diamond-shaped head and puffed neck of a loathsome serpent. "It is a swamp adder! The deadliest snake in India."`,
  ],
  [
    "Indirectly Responsible",
    "Stoke Moran",
    5,
    "1883-04-07",
    [H, W],
    "Holmes admits his first mistake, and his part in a death.",
    `Holmes takes the dog whip from the dead man's lap, throws the noose round the reptile's neck, draws it from its horrid perch, and, carrying it at arm's length, throws it into the iron safe, which he closes upon it. Dr Grimesby Roylott has died within ten seconds of being bitten.

They break the sad news to the terrified girl and take her by the morning train to the care of her good aunt at Harrow. On the way back Holmes explains. He had come to an entirely erroneous conclusion, which shows how dangerous it always is to reason from insufficient data. The gypsies, and the word band, put him on a wrong scent. Then the ventilator, the dummy bell-rope and the clamped bed told him the rope was a bridge for something passing through the hole and coming to the bed.

A man with a taste for Indian animals, a poison no chemical test could detect, a saucer of milk, a whistle to call the snake back before the morning light: the little dark punctures might never be seen. "I instantly reconsidered my position," says Holmes. Lashing the snake drove it back through the ventilator and roused its temper so that it flew upon the first person it saw. "In this way I am no doubt indirectly responsible for Dr Grimesby Roylott's death, and I cannot say that it is likely to weigh very heavily upon my conscience."`,
  ],
];

/** The season's through-line across the six cases. */
export const SPINE: HolmesSlot[] = [
  [
    "The Rooms in Baker Street",
    "221B Baker Street",
    5,
    "1883-04-01",
    [H, W],
    "Where every case begins and ends.",
    `The season opens where everything begins: two rooms on the first floor at 221B Baker Street, with a sitting room between them that is never quite tidy. Chemicals on the side table, letters pinned to the mantelpiece with a jack-knife, tobacco kept in the toe of a Persian slipper, a violin left lying across an armchair. Mrs Hudson brings up the breakfast tray and the visitors, in that order.

Holmes is a consulting detective, the only one in the world, he says. The police bring him the cases they cannot solve, and private clients bring him the ones they dare not take to the police. Watson, an army surgeon invalided home from Afghanistan with a wound and a small pension, shares the rooms and writes the cases down.

Every episode of the season starts in this room with a knock, a letter or a telegram, and most of them end here too, with a pipe and an explanation. The spine tracks what changes between the knocks: Watson's marriage and his visits back, Holmes's moods between cases, the reputation that grows from case to case until strangers in the street know the name.`,
  ],
  [
    "Boredom",
    "221B Baker Street",
    5,
    "1888-03-19",
    [H, W],
    "A mind that rebels at stagnation.",
    `Between cases, Holmes is a different man. For days at a time he lies on the sofa in the sitting room, hardly uttering a word or moving a muscle from morning to night. He plays the violin, sometimes beautifully, sometimes scraping at the strings with the instrument across his knee, letting his thoughts run on. He fires revolver shots into the wall until the initials of the Queen appear in bullet-pocks.

"My mind rebels at stagnation," he tells Watson. "Give me problems, give me work, give me the most abstruse cryptogram or the most intricate analysis, and I am in my own proper atmosphere." The commonplace crimes of London do not interest him. It is the strange and the outré that wake him, and the stranger a case sounds, the more it tends to prove simple.

Watson worries about these moods. He says so, and Holmes shrugs. The season's structure depends on it: each case arrives as a rescue, not only for the client but for the detective. Every first scene should feel, for a moment, like a window opened in a closed room.`,
  ],
  [
    "Watson Marries",
    "Kensington",
    5,
    "1888-01-01",
    [W],
    "The doctor's practice, and a wife who sends him off.",
    `Watson has married and left Baker Street, and bought a practice in Paddington. He is happy, and the happiness, as he writes, is enough to absorb all his attention. He sees little of Holmes for a while. He hears of him only through the papers: a summons to Odessa in a murder case, the clearing up of a singular tragedy, a delicate mission for the reigning family of Holland.

Yet when a case calls, it is usually Mrs Watson who sends him. She sees how his eyes brighten at a telegram, and she packs his bag. Her friends come to their door in trouble, and he goes out into the night for them. She is the quiet reason he keeps returning, and the reason he does not stay.

The season uses his marriage as a clock. Cases set before it take place in the old shared rooms, with Watson woken at dawn by Holmes standing at his bedside. Cases after it begin with Watson passing the old door and going up the seventeen steps, or with a wire asking if he has a couple of days to spare. The difference is small, but it tells the viewer where they are in time.`,
  ],
  [
    "The Woman's Photograph",
    "221B Baker Street",
    0,
    "1888-03-23",
    [H],
    "The one reward he asked for.",
    `Holmes keeps the photograph of Irene Adler. He asked for it instead of an emerald ring from a king, and he has never explained why. It stands somewhere in the sitting room, where he can see it and no visitor quite notices it.

It becomes the season's one private thread. He does not speak of her. He does not write to her. But when a client in a later episode says that women's intuition is worth nothing, Holmes says quietly that he has known a woman's wit to beat him, and the conversation moves on. When a case tempts him towards certainty about what a woman will do, Watson sees him glance across the room.

For Watson, she is always the woman, not because Holmes loved her, for he had no room for that sort of feeling, but because she is the only person who ever played his own game better than he did. The spine places her photograph in the frame of each Baker Street scene after the first case, always in the same place, so that a viewer who notices it remembers what it cost him.`,
  ],
  [
    "Method",
    "221B Baker Street",
    5,
    "1889-06-18",
    [H, W],
    "You see, but you do not observe.",
    `"You see, but you do not observe," Holmes tells Watson early in the season. How many steps lead up from the hall to this room? Watson has gone up and down them hundreds of times and does not know. There are seventeen. Holmes knows because he has both seen and observed.

This is the spine of every case: small details noticed and joined. A worn trouser knee, the tallow on a hat, a splash of mud on a sleeve, a box of children's bricks. Holmes reads them aloud at the start of each episode, and the client gasps; then he explains them, and the client says it was nothing after all. The season should let the audience play along: the details are there in plain sight before Holmes names them.

He also insists on facts before theory. "It is a capital mistake to theorise before one has data," he says. "Insensibly one begins to twist facts to suit theories, instead of theories to suit facts." The Speckled Band shows what happens when he forgets his own rule, and the season lets him admit it.`,
  ],
  [
    "Mercy and the Law",
    "221B Baker Street",
    4,
    "1889-12-28",
    [H, W],
    "Holmes is not retained to supply the police's deficiencies.",
    `Three times in the season Holmes lets a guilty person go, or keeps their secret. John Turner, dying, confesses to him and is spared the gallows so that his daughter may marry in peace. James Ryder, the thief of the blue carbuncle, is sent running into the night at Christmas. Neville St Clair, who deceived his wife and the City for years, walks free on a promise.

Holmes does not pretend these are the law's decisions. "I am not retained by the police to supply their deficiencies," he says. He weighs the harm and the chance of good, and he decides. Watson, who is a doctor, does not always agree, and the season lets him say so once.

This thread gives the season its moral weight. A detective who always hands the culprit to Scotland Yard is a machine; one who sometimes does not is a man. The spine slot sits between the cases so that the writers remember: each ending must ask whether justice and the law have come to the same answer, and let Holmes choose when they have not.`,
  ],
  [
    "Scotland Yard",
    "Scotland Yard",
    2,
    "1889-06-05",
    [H, "Inspector Lestrade"],
    "The official force, useful and slow.",
    `The police in the season are neither fools nor heroes. Inspector Lestrade is energetic, tenacious, and quite without imagination. Peter Jones is brave as a bulldog and as tenacious as a lobster once he gets his claws on anyone. Bradstreet is kindly and fair. They want the facts to be simple, and they are nearly always wrong about which facts matter.

Holmes's relation to them is the season's running comedy and its running argument. He gives them the credit, because he works for the problem, not the reward. They laugh at his methods at the start of each case and take his conclusions at the end. Lestrade in the Boscombe Valley calls himself a practical man and is shown a limping, left-handed murderer from a footprint and some ash.

For structure, the police give each case its false answer: the obvious suspect arrested on obvious evidence. James McCarthy, John Horner the plumber, and Hugh Boone the beggar are all in custody when Holmes begins. The spine tracks this pattern so that every episode has a wrong man to free.`,
  ],
  [
    "The Clients",
    "221B Baker Street",
    3,
    "1889-06-19",
    [H, W],
    "Who knocks at the door.",
    `The clients of the season come from every level of London and beyond: a king in a mask, a red-headed pawnbroker, a landowner's daughter with violet eyes, a wife who saw her husband at a window, a commissionaire with a goose, and a young woman in black with bruised wrists. Each brings a problem and a picture of a different world.

Holmes treats them all the same. He is curt with the king and gentle with the pawnbroker. He is moved by fear and bored by rank. What interests him is the problem, not the person who brings it; but Watson, who writes it all down, remembers the people.

The spine uses the clients as the season's cross-section of society. The six episodes range from a royal scandal to a Christmas goose, from a manor in Surrey to an opium den by the Thames. The order of cases matters: high society, then the City, then the country, then the underworld, then the market, then the gothic house. It should feel like a tour of a whole world, seen through one room's window.`,
  ],
  [
    "London",
    "Covent Garden",
    4,
    "1889-12-27",
    [H, W],
    "The city as the season's great character.",
    `London is the season's largest character. Holmes prides himself on an exact knowledge of it: the order of the shops behind Saxe-Coburg Square, the route from Baker Street to Covent Garden on a frosty night, the alleys behind the wharves, the lines out of Paddington and Waterloo. Fog lies on it. Gas-lamps halo in the mist. Hansom cabs rattle past at every hour.

It is also a place of disguises, and Holmes uses them as a native. He becomes a groom, a clergyman, an old opium smoker, and each time the city accepts him because it does not look closely. Neville St Clair, doing the same thing for money, shows the other side of it: a man can become someone else in London every day and never be found.

The spine gives each episode one strong London image: the street of red heads in Fleet Street, the vault under the bank, the steps down to the Bar of Gold, the market stalls at Covent Garden under the frost. Out of London, the country episodes feel stranger for the contrast, and the season always comes home to Baker Street.`,
  ],
  [
    "The Next Knock",
    "221B Baker Street",
    5,
    "1890-10-10",
    [H, W],
    "The season ends as it began.",
    `The season ends with no great finale, because Holmes's life has none. After the Speckled Band, the last case in time and the first in the rooms, the spine closes on an ordinary morning: Watson reading the paper by the fire, Holmes at his chemicals, the violin waiting on its chair.

Watson has the notebooks, and he means to write the cases up. Holmes grumbles that he will make romance of what should be a course of lectures in the science of deduction. Watson says the public likes a story, and the public, as it happens, is already knocking at the door.

The last beat is the knock itself. Mrs Hudson's step on the stairs, a card on a salver, a name neither of them knows. Holmes sits up, and the stagnation is over. The season's ending promises only that there will be another problem, and that the two of them will meet it together in the same untidy room. It is a spine, not an arc: what the season returns to, not what it leaves behind.`,
  ],
];
