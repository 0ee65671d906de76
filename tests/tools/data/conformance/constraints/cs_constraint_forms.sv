// Valid forms, one group of lines each, analysed by every edition from 2017 on.

class c18_constraints_C; rand int a, b; rand bit [3:0] arr[4]; rand int q[$]; constraint c1 { a dist { 0 := 1, [1:5] :/ 4 }; b inside {[a:a+5]}; a -> b > 0; if (a > 2) b < 10; else b > 20; foreach (arr[i]) arr[i] < 8; solve a before b; soft a == 1; unique {arr[0], arr[1]}; q.size() < 4; arr.sum() with (int'(item)) < 20; } constraint c2; function void pre_randomize(); endfunction endclass
constraint c18_constraints_C::c2 { a != b; }
module c18_constraints_m; c18_constraints_C c; int x, y; initial begin c = new; void'(c.randomize(a)); void'(c.randomize() with { a == 2; }); void'(std::randomize(x, y) with { x < y; }); x = $urandom_range(0, 5); c.srandom(1); end endmodule

class c18_disable_soft_C; rand int a; constraint c { soft a == 0; } endclass
module c18_disable_soft_m; c18_disable_soft_C c; initial begin c = new; void'(c.randomize() with { disable soft a; a == 5; }); end endmodule

module c18_randcase_randseq_m; int x; initial begin randcase 1: x = 1; 2: x = 2; endcase randsequence (main) main : first second; first : { x = 1; }; second : { x = 2; } | third := 2; third : { x = 3; }; endsequence end endmodule

class c18_randomize_null_C; rand int a; int b; endclass
module c18_randomize_null_m; c18_randomize_null_C c; initial begin c = new; void'(c.randomize(null)); void'(c.randomize(b)); end endmodule
