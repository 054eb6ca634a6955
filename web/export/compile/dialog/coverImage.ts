// The e-book cover: a chosen JPEG or PNG made into a JPEG data URL of at most 1600 × 2560.

export const COVER_MAX_BYTES = 12_582_912;

export class CoverError extends Error {}

/** The scale that fits the image into 1600 × 2560, never enlarging it. */
export const coverScale = (w: number, h: number): number => Math.min(1, 1600 / w, 2560 / h);

function decode(file: Blob): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const url = URL.createObjectURL(file);
    const img = new Image();
    img.onload = () => {
      URL.revokeObjectURL(url);
      resolve(img);
    };
    img.onerror = () => {
      URL.revokeObjectURL(url);
      reject(new CoverError("Failed to load image."));
    };
    img.src = url;
  });
}

export async function compressCoverImage(file: File): Promise<string> {
  if (file.type !== "image/jpeg" && file.type !== "image/png")
    throw new CoverError("Only JPEG and PNG files are accepted.");
  if (file.size > COVER_MAX_BYTES) throw new CoverError("Image must be under 12 MB.");
  const img = await decode(file);
  const s = coverScale(img.naturalWidth, img.naturalHeight);
  const canvas = document.createElement("canvas");
  canvas.width = Math.round(img.naturalWidth * s);
  canvas.height = Math.round(img.naturalHeight * s);
  const ctx = canvas.getContext("2d");
  if (!ctx) throw new CoverError("Canvas unavailable");
  ctx.drawImage(img, 0, 0, canvas.width, canvas.height);
  return canvas.toDataURL("image/jpeg", 0.85);
}
