// Format specifiers given class handles, enums, packed structs, times, reals, queue sizes,
// string elements and characters, chandles and events, and a literal percent sign.
module zv_fak_top;
  class c; int x; endclass
  typedef enum {A, B} e_t;
  typedef struct packed { logic [3:0] a; } ps_t;
  c h = new;
  e_t e;
  ps_t ps;
  string sq [$] = {"z"};
  int iq [$];
  time t;
  realtime rt;
  chandle ch;
  event ev;
  initial begin
    $display("%p %s %d %h", h, e, e, e);
    $display("%d %h %b %p", ps, ps, ps, ps);
    $display("%0t %t %f", t, rt, rt);
    $display("%d %s %c", iq.size(), sq[0], sq[0][0]);
    $display("%s", e.name());
    $display("%p %p", ch, ev);
    $display("%x", h.x);
    $display("%0d%%", 50);
  end
endmodule
