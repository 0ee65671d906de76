// Items at the root of a compilation unit after one of them gave an error: each later item
// is still checked, and out-of-block method bodies after the error still meet their
// prototypes (only the method that never gets a body is reported).
class C;
  extern function void f();
  extern task t();
  extern function void never();
endclass
function int bad; return undeclared_a; endfunction
typedef int word_t;
function void C::f(); endfunction
task C::t(); endtask
int counter = undeclared_b;
function word_t later; return undeclared_c; endfunction
task automatic tk; #1 undeclared_d = 0; endtask
module neg_c36_root_items;
  initial counter = later();
endmodule
