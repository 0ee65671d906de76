// chandle values returned and passed back, string arguments and results, packed structs and
// enums as arguments, byte/shortint/longint results and a void function.
module dp_chandle_string;
  typedef struct packed { bit [3:0] op; bit [11:0] addr; } cmd_t;
  typedef enum bit [1:0] { LOW, MID, HIGH } level_t;
  import "DPI-C" function chandle open_model(string name);
  import "DPI-C" function void close_model(chandle h);
  import "DPI-C" function string model_name(input chandle h);
  import "DPI-C" function byte send_cmd(chandle h, input cmd_t c, input level_t l);
  import "DPI-C" function shortint status_word(chandle h);
  import "DPI-C" function longint cycles(chandle h);
  import "DPI-C" function void get_text(chandle h, output string s);
  chandle h;
  string nm;
  longint t;
  initial begin
    h = open_model("core0");
    if (h == null) $fatal(1, "no model");
    nm = model_name(h);
    void'(send_cmd(h, '{op: 4'h1, addr: 12'h100}, MID));
    t = cycles(h) + status_word(h);
    get_text(h, nm);
    close_model(h);
    h = null;
  end
endmodule
