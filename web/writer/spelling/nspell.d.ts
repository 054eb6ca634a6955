declare module "nspell" {
  export interface NSpell {
    correct(word: string): boolean;
    suggest(word: string): string[];
    add(word: string, model?: string): NSpell;
    /** Reads one more dictionary file (its first line, the word count, is skipped). */
    dictionary(dic: string): NSpell;
    /** The affix file's compound rules: text until a dictionary is read, patterns after. */
    compoundRules: (string | RegExp)[];
  }
  function nspell(dictionary: { aff: string; dic?: string }): NSpell;
  export default nspell;
}
