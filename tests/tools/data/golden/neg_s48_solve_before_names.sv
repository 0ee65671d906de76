// The variables of solve ... before are names of the constraint's scope and are bound as
// other names are: a name declared nowhere is refused. The first module orders its own
// random variables, an inherited one, a member of a random object and, in an inline
// constraint, the object's variables: it stays silent.
module s48_solve_clean;
  class base;
    rand int p;
  endclass
  class child;
    rand bit [3:0] q;
  endclass
  class c extends base;
    rand int x, y;
    rand child h;
    constraint order { solve x before y; solve p before x, y; solve h.q before y; }
  endclass
  c obj = new;
  initial if (!obj.randomize() with { solve y before p; }) $error("randomize");
endmodule
module s48_solve_undeclared_first;
  class c;
    rand int x;
    constraint order { solve zz before x; }
  endclass
endmodule
module s48_solve_undeclared_after_before;
  class c;
    rand int x;
    constraint order { solve x before zz; }
  endclass
endmodule
module s48_solve_undeclared_inline;
  class c;
    rand int x;
  endclass
  c obj = new;
  initial if (!obj.randomize() with { solve zz before x; }) $error("randomize");
endmodule
