export const NOT_FOUND_TITLE = "404: This page could not be found.";

export function NotFoundPage() {
  return (
    <main className="not-found">
      <h1 className="not-found-code">404</h1>
      <p className="not-found-text">This page could not be found.</p>
    </main>
  );
}
