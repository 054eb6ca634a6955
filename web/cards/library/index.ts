// What the planner and the card-library pages use of the card library.
export { TechniqueCard, type TechniqueCardProps } from "./TechniqueCard";
export { TechniqueDetailModal, type TechniqueDetailModalProps } from "./TechniqueDetailModal";
export { SdtBadge } from "./SdtBadge";
export { FavouriteHeart, PsychFavouriteButton } from "./FavouriteHeart";
export { FavouriteToast, HeartIcon, useFavouriteToast } from "./FavouriteToast";
export { FittedHeading } from "./FittedHeading";
export { PsychCard, PsychCardViewer, levelColor } from "./PsychCard";
export { LibraryPsychCard, LibraryTechniqueCard } from "./LibraryTiles";
export { StarterCardButton } from "./StarterCardButton";
export { StarterCardIcon, StoryAtlasIcon } from "./StarterCardIcon";
export { StarterBar, ATLAS_WAVE_FLAG } from "./StarterBar";
export { LibraryPanel, type LibraryTab } from "./LibraryPanel";
export { GlossaryHoverCard } from "./GlossaryHoverCard";
export { techniqueView, psychView, type TechniqueView, type PsychView } from "./records";
export { previewTarget, fetchPsychRecord } from "./cardPreview";
export { navigateTo, followInPage } from "./navigation";
