// Messages between test bench components as tagged unions: optional values, a command union
// with struct members, pattern matching in case and if statements with &&& guards, wildcard
// and constant patterns, tagged expressions built in assignments and returns, and queues and
// mailboxes of tagged values.
package msg_pkg;
  typedef union tagged {
    void Invalid;
    int  Valid;
  } maybe_int_t;

  typedef struct packed {
    bit [15:0] addr;
    bit [7:0]  len;
  } rd_req_t;

  typedef struct packed {
    bit [15:0] addr;
    bit [31:0] data;
    bit [3:0]  be;
  } wr_req_t;

  typedef union tagged packed {
    rd_req_t   Read;
    wr_req_t   Write;
    bit [51:0] Raw;
  } cmd_t;

  typedef union tagged {
    struct {
      int unsigned code;
      string       text;
    } Error;
    int unsigned Done;
    void         Timeout;
  } status_t;

  function automatic maybe_int_t lookup(int table_q[$], int key);
    foreach (table_q[i])
      if (table_q[i] == key) return tagged Valid i;
    return tagged Invalid;
  endfunction

  function automatic string describe(cmd_t c);
    case (c) matches
      tagged Read '{.a, .n}: return $sformatf("read %0d bytes at %h", n, a);
      tagged Write '{addr: .a, data: .d, be: 4'hf}: return $sformatf("full write %h at %h", d, a);
      tagged Write '{addr: .a, be: .be, data: .*}: return $sformatf("partial write (be %b) at %h", be, a);
      tagged Raw .r &&& (r == 0): return "empty raw word";
      tagged Raw .*: return "raw word";
    endcase
  endfunction

  function automatic int unsigned status_weight(status_t s);
    if (s matches tagged Error '{code: .c, text: .*} &&& c > 100) return 3;
    else if (s matches tagged Error .*) return 2;
    else if (s matches tagged Done .n &&& n != 0) return 0;
    return 1;
  endfunction
endpackage

module tb_tagged_msgs;
  import msg_pkg::*;

  mailbox #(cmd_t) cmds = new();
  status_t results[$];

  initial begin : producer
    cmd_t c;
    c = tagged Read '{addr: 16'h0040, len: 8'd4};
    cmds.put(c);
    c = tagged Write '{16'h0080, 32'hdead_beef, 4'hf};
    cmds.put(c);
    c = tagged Write '{addr: 16'h0084, data: 32'h1234, be: 4'b0011};
    cmds.put(c);
    c = tagged Raw 52'h0;
    cmds.put(c);
  end

  initial begin : consumer
    cmd_t c;
    int unsigned n;
    repeat (4) begin
      cmds.get(c);
      $display("%s", describe(c));
      case (c) matches
        tagged Read .r: results.push_back(tagged Done r.len);
        tagged Write .w &&& w.be == 0: results.push_back(tagged Error '{code: 7, text: "no byte enabled"});
        tagged Write .*: results.push_back(tagged Done 1);
        default: results.push_back(tagged Timeout);
      endcase
    end
    foreach (results[i]) n += status_weight(results[i]);
    $display("%0d results, weight %0d", results.size(), n);
  end

  initial begin : optional_values
    int keys[$] = '{3, 9, 27};
    maybe_int_t m;
    int found = 0;
    m = lookup(keys, 9);
    if (m matches tagged Valid .idx) found = idx;
    m = lookup(keys, 5);
    case (m) matches
      tagged Invalid: $display("5 not found");
      tagged Valid .v: $error("5 found at %0d", v);
    endcase
    $display("9 at %0d", found);
  end
endmodule
