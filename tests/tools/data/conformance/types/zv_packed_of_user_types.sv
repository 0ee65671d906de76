// Packed arrays whose elements are enums, packed structs, packed unions and vector typedefs,
// indexed, sliced and compared, with element methods and members reached through indices.
module zv_put_top;
  typedef enum logic [1:0] {IDLE, BUSY, DONE} st_t;
  typedef struct packed { logic v; logic [2:0] id; } tag_t;
  typedef union packed { tag_t t; logic [3:0] raw; } tv_t;
  typedef logic [3:0] nib_t;
  st_t [3:0] states;
  tag_t [1:0] tags;
  tv_t [2:0] views;
  nib_t [1:0] pair;
  int n;
  initial begin
    states = '0;
    states[2] = BUSY;
    states[1:0] = {DONE, IDLE};
    n = states[2].next();
    tags[1] = '{1'b1, 3'd5};
    tags[0].id = tags[1].id + 1;
    views[0].t = tags[1];
    views[2:1] = {views[0], 4'hf};
    pair = {nib_t'(4'h3), views[1].raw};
    if (states[2] == BUSY && tags[1].v) n++;
    $display("%0d %h %h %h %s", n, states, tags, pair, states[2].name());
  end
endmodule
