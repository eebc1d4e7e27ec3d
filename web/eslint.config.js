// The page's script: ESLint's recommended rules, in the browser, with the one
// global the compiled planner's script defines.
import js from "@eslint/js";
import globals from "globals";

export default [
    js.configs.recommended,
    {
        files: ["page/**/*.js"],
        languageOptions: {
            ecmaVersion: 2022,
            sourceType: "module",
            globals: { ...globals.browser, MondrelPlanner: "readonly" },
        },
    },
    {
        files: ["eslint.config.js"],
        languageOptions: { sourceType: "module", globals: {} },
    },
];
