/** Static export served by the desktop shell from its compressed asset table. */
const nextConfig = {
  output: "export",
  trailingSlash: true,
  images: { unoptimized: true },
  reactStrictMode: true,
  poweredByHeader: false,
  productionBrowserSourceMaps: false,
  eslint: { ignoreDuringBuilds: true },
  // Types are checked by `tsc --noEmit` in the test run, not by every export.
  typescript: { ignoreBuildErrors: true },
};
export default nextConfig;
