// Stimulus and checking for a frame encoder: commands carried in a tagged union and decoded
// with pattern matching, frames packed and unpacked with streaming operators and slices,
// queues sliced with $, event ordering checked with wait_order, a command grammar written as
// randsequence with interleaved, conditional, case and value-passing productions, random
// arrays of objects constrained through their members, aggregate methods and a seeded random
// state carried between objects.
package fcs_pkg;
  typedef union tagged {
    void Idle;
    bit [15:0] Write;
    struct packed { bit [3:0] count; bit [11:0] base; } Burst;
  } cmd_t;

  class fcs_word;
    rand bit [7:0] value;
    rand bit [3:0] lane;
    constraint c_lane { value > lane; }
  endclass

  class fcs_frame #(int WORDS = 4);
    rand fcs_word words[];
    rand fcs_word header[2];
    rand int unsigned checksum;
    rand bit [7:0] trailer[$];

    function new();
      words = new[WORDS];
      foreach (words[i]) words[i] = new;
      foreach (header[i]) header[i] = new;
    endfunction

    function automatic int unsigned min_check(const ref bit [7:0] t[$], input int unsigned scale);
      return t.size() * scale;
    endfunction

    constraint c_words { foreach (words[i]) { words[i].value < 200; words[i].lane != i; } }
    constraint c_sum { checksum == words.sum() with (int'(item.value)); checksum < 700; }
    constraint c_trailer {
      trailer.size() inside {[1:WORDS]};
      foreach (trailer[i]) trailer[i] dist {[0:15] :/ 1, [16:$] := 2};
      unique {trailer};
      trailer.size() > 0 -> trailer[0] < 50;
    }
    constraint c_min { checksum >= min_check(trailer, 2); }
    constraint c_header { header[0].value == 8'hA5; foreach (header[j]) if (j > 0) header[j].value > header[j - 1].value; }

    function bit [8*WORDS-1:0] packed_words();
      byte unsigned raw[];
      raw = new[WORDS];
      foreach (words[i]) raw[i] = words[i].value;
      return {>>{raw}};
    endfunction
  endclass

  function automatic int unsigned decode(cmd_t c, output string what);
    case (c) matches
      tagged Idle: begin
        what = "idle";
        return 0;
      end
      tagged Write .w: begin
        what = $sformatf("write %h", w);
        return 1;
      end
      tagged Burst '{.count, .base} &&& count != 0: begin
        what = $sformatf("burst %0d at %h", count, base);
        return count;
      end
      default: begin
        what = "empty burst";
        return 0;
      end
    endcase
  endfunction
endpackage

module tb_frame_codec_stim;
  import fcs_pkg::*;

  fcs_frame #(6) frame;
  cmd_t cmds[$];
  int unsigned issued, beats;
  event started, finished, checked;
  byte unsigned stream[$];
  bit [31:0] word;
  bit [15:0] halves[2];
  string log;

  task automatic issue(cmd_t c);
    string what;
    cmds.push_back(c);
    beats += decode(c, what);
    log = {log, what, ";"};
    issued++;
  endtask

  task automatic grammar(int unsigned rounds);
    bit [15:0] addr;
    randsequence (session)
      session : open repeat (rounds) body close;
      open : { -> started; } ;
      body : rand join (0.5) writes bursts := 3 | idle := 1;
      writes : write | write write := 2;
      write : { addr = $urandom; issue(tagged Write addr); };
      bursts : if (issued % 2 == 0) burst(2) else burst(4);
      burst(int unsigned n) : { issue(tagged Burst '{n[3:0], 12'h100}); };
      idle : case (issued % 3) 0 : quiet; 1, 2 : write; default : quiet; endcase;
      quiet : { issue(tagged Idle); if (issued > 40) return; };
      close : { -> finished; };
    endsequence
  endtask

  initial begin
    automatic int seed = 17;
    int unsigned ok;
    string state;
    cmd_t c;

    frame = new;
    frame.srandom(seed);
    state = frame.get_randstate();
    ok = frame.randomize() with { checksum > 10; words[0].value == 3; foreach (trailer[k]) trailer[k] != 7; };
    frame.set_randstate(state);
    ok = std::randomize(halves) with { halves[0] != halves[1]; halves.sum() with (int'(item)) < 1000; };

    fork
      grammar(5);
      begin
        wait_order (started, finished) else $error("grammar events out of order");
        -> checked;
      end
    join
    wait (checked.triggered);

    // Frames out and back through streams of bytes.
    word = frame.packed_words();
    stream = {<<8{word}};
    {>>{word}} = stream;
    stream = {<< 4 {8'hA5, 8'h5A}};
    halves = {<<16{word}};
    word = {>>{stream with [0 +: 2]}};
    stream = stream[1:$];
    if (stream.size() > 0) word[7:0] = stream[$];

    c = cmds.size() > 0 ? cmds[0] : tagged Idle;
    if (c matches tagged Write .w &&& w[0]) $display("odd write %h", w);
    ->> #5 finished;
    @(finished iff issued > 0 or checked);
    $display("%0d commands, %0d beats, checksum %0d: %s", issued, beats, frame.checksum, log);
    $display("%0d large, lanes %p", frame.words.sum() with (int'(item.value) > 100), frame.trailer);
  end
endmodule
