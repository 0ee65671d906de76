// Locator methods returning indexes and elements (first, last, unique), reductions and
// min/max over strings and structs, sorting with keys.
module zt_ag_locators_strings;
  typedef struct { string name; int prio; } job_t;
  string words [$] = {"pear", "fig", "apple", "fig"};
  job_t jobs [] = '{'{"a", 3}, '{"b", 1}, '{"c", 2}};
  string s [$];
  int ix [$];
  job_t j [$];
  int n;
  initial begin
    s = words.min();
    s = words.max();
    s = words.unique();
    ix = words.unique_index();
    ix = words.find_first_index(w) with (w == "fig");
    ix = words.find_last_index with (item.len() > 3);
    s = words.find_first with (item[0] == "a");
    s = words.find_last(w) with (w != "fig");
    j = jobs.min() with (item.prio);
    j = jobs.find with (item.prio > 1);
    jobs.sort with (item.prio);
    jobs.rsort(x) with (x.name);
    words.sort();
    n = jobs.sum() with (item.prio * 2);
    n = words.sum() with (item.len());
  end
endmodule
