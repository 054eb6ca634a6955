/** Build flag for the desktop program; the desktop-only paths of the frontend test it. */
export const IS_DESKTOP = true;
