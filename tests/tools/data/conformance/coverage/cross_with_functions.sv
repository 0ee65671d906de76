// Cross bins chosen by a with-expression, transition bins over ranges and wildcard transitions, and an array-valued bin list.
module cv_cross_with;
  bit [3:0] a, b;
  int lst [] = '{1, 2};
  covergroup cg;
    ca: coverpoint a {
      bins from_list[] = lst;
      bins t[] = ([1:3] => [4:5]);
      wildcard bins w = (4'b1??? => 4'b0???);
      bins odd[] = {1, 2, 3} with (item > 1);
    }
    cb: coverpoint b;
    x: cross ca, cb { bins lower = x with (ca < cb); }
  endgroup
  cg g = new;
endmodule
