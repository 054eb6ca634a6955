// Photos read from a file, scaled on a canvas and kept as JPEG data URLs (this WebKit's canvas
// answers a WebP request with PNG, which would store far larger pictures).
import { characterPhotoSize, locationPhotoSize, PHOTO_MAX_BYTES } from "@/story/model/photoSize";

type Size = (w: number, h: number) => { w: number; h: number };

function loadImage(file: Blob, loadError: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const url = URL.createObjectURL(file);
    const img = new Image();
    img.onload = () => resolve(img);
    img.onerror = () => reject(new Error(loadError));
    img.src = url;
  });
}

async function scaled(
  file: Blob,
  size: Size,
  quality: number,
  errors: { load: string; canvas: string },
): Promise<string> {
  const img = await loadImage(file, errors.load);
  URL.revokeObjectURL(img.src);
  const { w, h } = size(img.naturalWidth, img.naturalHeight);
  const canvas = document.createElement("canvas");
  canvas.width = w;
  canvas.height = h;
  const ctx = canvas.getContext("2d");
  if (!ctx) throw new Error(errors.canvas);
  ctx.drawImage(img, 0, 0, w, h);
  return canvas.toDataURL("image/jpeg", quality);
}

const tooBig = "Image must be under 6 MB.";
const accepted = (f: Blob) => f.type === "image/jpeg" || f.type === "image/png";

/** A character photo: at most 512 × 512, never enlarged. */
export async function downscaleCharacterPhoto(file: Blob): Promise<string> {
  if (file.size > PHOTO_MAX_BYTES) throw new Error(tooBig);
  return scaled(file, characterPhotoSize, 0.75, { load: "load", canvas: "canvas" });
}

/** A location photo: the longer side at most 800. */
export async function loadLocationPhoto(file: Blob): Promise<string> {
  if (!accepted(file)) throw new Error("Only JPEG and PNG files are accepted.");
  if (file.size > PHOTO_MAX_BYTES) throw new Error(tooBig);
  return scaled(file, locationPhotoSize, 0.72, {
    load: "Failed to load image.",
    canvas: "Canvas unavailable",
  });
}

export const isAcceptedPhoto = accepted;
