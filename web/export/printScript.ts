// The script of a self-printing page. The short wait lets fonts and layout settle first, and
// lets a headless printer take its own snapshot before the dialog would block the page.
export const PRINT_ON_LOAD_SCRIPT =
  '<script>window.addEventListener("load", function () { setTimeout(function () { window.print(); }, 350); });</script>';
