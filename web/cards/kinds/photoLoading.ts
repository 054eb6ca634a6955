// Reading a picture for a Photo Card and re-encoding it on a canvas.
import { PHOTO_MAX_BYTES, characterPhotoSize } from "@/story/model/photoSize";
import { PHOTO_CARD_QUALITY, photoCardSize } from "./photoCard";

export const PHOTO_TOO_BIG = "This picture is over 6 MB, so it was not added.";
export const PHOTO_UNREADABLE = "This picture could not be read, so it was not added.";

function decode(src: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const img = new Image();
    img.onload = () => resolve(img);
    img.onerror = () => reject(new Error(PHOTO_UNREADABLE));
    img.src = src;
  });
}

const readAsDataUrl = (file: Blob) =>
  new Promise<string>((resolve, reject) => {
    const r = new FileReader();
    r.onload = () => resolve(String(r.result));
    r.onerror = () => reject(new Error(PHOTO_UNREADABLE));
    r.readAsDataURL(file);
  });

/** Draws the picture at the given size on white (a JPEG has no transparency). */
function encode(
  img: HTMLImageElement,
  size: { w: number; h: number },
  type: string,
  quality: number,
): string {
  const canvas = document.createElement("canvas");
  canvas.width = size.w;
  canvas.height = size.h;
  const ctx = canvas.getContext("2d");
  if (!ctx) throw new Error(PHOTO_UNREADABLE);
  ctx.fillStyle = "#ffffff";
  ctx.fillRect(0, 0, size.w, size.h);
  ctx.drawImage(img, 0, 0, size.w, size.h);
  return canvas.toDataURL(type, quality);
}

/**
 * A picture file as a Photo Card's JPEG: at most 700 px, quality 0.52. Rejects with a message
 * for a file over 6 MB or one that cannot be decoded; nothing undecoded is ever stored.
 */
export async function loadPhotoCardImage(file: Blob): Promise<string> {
  if (file.size > PHOTO_MAX_BYTES) throw new Error(PHOTO_TOO_BIG);
  const img = await decode(await readAsDataUrl(file));
  if (!img.naturalWidth || !img.naturalHeight) throw new Error(PHOTO_UNREADABLE);
  return encode(
    img,
    photoCardSize(img.naturalWidth, img.naturalHeight),
    "image/jpeg",
    PHOTO_CARD_QUALITY,
  );
}

/** A character's photo from a Photo Card's picture: ≤ 512 × 512, WebP where the engine has it. */
export async function characterPhotoFrom(dataUrl: string): Promise<string> {
  const img = await decode(dataUrl);
  const size = characterPhotoSize(img.naturalWidth, img.naturalHeight);
  const webp = encode(img, size, "image/webp", 0.75);
  return webp.startsWith("data:image/webp") ? webp : encode(img, size, "image/jpeg", 0.75);
}
