"use client";
// The help page's requests: the list once, then each chosen article that did not come with it.
// Only the latest choice is shown, so a slow answer never replaces a newer article.
import { useEffect, useRef, useState } from "react";
import { apiPath } from "@/frame/apiPath";
import {
  firstArticle,
  readHelpArticleHtml,
  readHelpSections,
  type HelpArticle,
  type HelpSection,
} from "./helpModel";

export type ArticleView =
  | { state: "loading" }
  | { state: "failed" }
  | { state: "shown"; article: HelpArticle; html: string };

async function getJson(url: string): Promise<unknown> {
  try {
    const res = await fetch(url, { headers: { Accept: "application/json" } });
    return res.ok ? await res.json() : null;
  } catch {
    return null;
  }
}

export function useHelpArticles(given: readonly HelpSection[]) {
  const [sections, setSections] = useState<HelpSection[]>([...given]);
  const [listFailed, setListFailed] = useState(false);
  const [view, setView] = useState<ArticleView>({ state: "loading" });
  const [currentId, setCurrentId] = useState<string | null>(null);
  const latest = useRef(0);

  const choose = (article: HelpArticle) => {
    const mine = ++latest.current;
    setCurrentId(article.id);
    if (article.html !== undefined) return setView({ state: "shown", article, html: article.html });
    setView({ state: "loading" });
    void getJson(apiPath(["help", article.id])).then((body) => {
      if (mine !== latest.current) return;
      const html = body === null ? null : readHelpArticleHtml(body);
      setView(html === null ? { state: "failed" } : { state: "shown", article, html });
    });
  };
  const chooseRef = useRef(choose);
  chooseRef.current = choose;

  useEffect(() => {
    if (given.length) {
      const first = firstArticle(given);
      if (first) chooseRef.current(first);
      return;
    }
    let live = true;
    void getJson("/api/help").then((body) => {
      if (!live) return;
      const list = body === null ? null : readHelpSections(body);
      if (!list) return setListFailed(true);
      setSections(list);
      const first = firstArticle(list);
      // An empty first article shows an empty page under its heading.
      if (first) chooseRef.current(first.html === undefined ? { ...first, html: "" } : first);
    });
    return () => {
      live = false;
    };
    // The list is asked for once, at mount.
  }, []); // eslint-disable-line react-hooks/exhaustive-deps

  return { sections, listFailed, view, currentId, choose };
}
