export * from "./StackCard";
export * from "./StackPopup";
export * from "./stackSwt";
export * from "./noteListEncoding";
export * from "./stackLogic";
export * from "./beatRequest";
