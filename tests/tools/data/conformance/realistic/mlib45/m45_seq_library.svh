// The sequence library: a set of sequence types, run a number of times, each time one chosen
// at random, random-cyclically (every type once before any twice), or by a user function.

class m45_sequence_library #(type REQ = m45_sequence_item) extends m45_sequence_base;
  typedef m45_sequence_library #(REQ) this_type;

  // Types added to every instance of this library class (by the registration macro).
  protected static m45_seq_type_base m_typewide_sequences[$];
  protected m45_seq_type_base sequences[$];

  m45_seq_lib_mode_e selection_mode = M45_SEQ_LIB_RAND;
  int unsigned min_random_count = 4;
  int unsigned max_random_count = 10;
  rand int unsigned sequence_count = 6;
  rand int unsigned select_rand;
  randc bit [7:0] select_randc;
  rand m45_sequence_base pool[];
  int unsigned seqs_distrib[string];

  constraint valid_rand_selection { select_rand < $size(pool) + sequences.size(); select_rand < sequences.size(); }
  constraint valid_randc_selection { select_randc < sequences.size(); }
  constraint valid_sequence_count { sequence_count inside {[min_random_count : max_random_count]}; }
  constraint pool_size { $size(pool) <= 4; }

  function new(string name = "m45_sequence_library");
    super.new(name);
  endfunction

  virtual function string get_type_name();
    return "m45_sequence_library";
  endfunction

  virtual function m45_object create(string name = "");
    this_type lib = new(name);
    return lib;
  endfunction

  static function bit add_typewide_sequence(m45_seq_type_base seq_type);
    foreach (m_typewide_sequences[i]) if (m_typewide_sequences[i] == seq_type) return 1;
    m_typewide_sequences.push_back(seq_type);
    return 1;
  endfunction

  function void add_sequence(m45_seq_type_base seq_type);
    foreach (sequences[i]) if (sequences[i] == seq_type) return;
    sequences.push_back(seq_type);
  endfunction

  function void add_sequences(m45_seq_type_base seq_types[$]);
    foreach (seq_types[i]) add_sequence(seq_types[i]);
  endfunction

  function void remove_sequence(m45_seq_type_base seq_type);
    foreach (sequences[i])
      if (sequences[i] == seq_type) begin
        sequences.delete(i);
        return;
      end
  endfunction

  function void get_sequences(ref m45_seq_type_base seq_types[$]);
    seq_types = sequences;
  endfunction

  // The choice of the user mode; the default picks the first.
  virtual function int unsigned select_sequence(int unsigned max);
    return 0;
  endfunction

  function void init_sequence_library();
    foreach (m_typewide_sequences[i]) add_sequence(m_typewide_sequences[i]);
    pool = new[sequences.size() > 4 ? 4 : sequences.size()];
    foreach (pool[i]) pool[i] = sequences[i].create_seq($sformatf("pool_%0d", i));
  endfunction

  protected task execute(m45_seq_type_base seq_type);
    m45_sequence_base seq = seq_type.create_seq(seq_type.seq_type_name());
    string name = seq_type.seq_type_name();
    if (!seq.randomize()) begin
      `m45_warning("M45_SEQLIB_RAND", {"could not randomize ", name})
    end
    seqs_distrib[name] = seqs_distrib.exists(name) ? seqs_distrib[name] + 1 : 1;
    seq.start(m_channel, this);
  endtask

  virtual task body();
    init_sequence_library();
    if (sequences.size() == 0) begin
      `m45_error("M45_SEQLIB_EMPTY", {get_full_name(), ": no sequences to run"})
      return;
    end
    for (int unsigned n = 0; n < sequence_count; n++)
      case (selection_mode)
        M45_SEQ_LIB_RAND: begin
          if (!randomize(select_rand)) `m45_error("M45_SEQLIB_SEL", "select_rand failed")
          execute(sequences[select_rand]);
        end
        M45_SEQ_LIB_RANDC: begin
          if (!randomize(select_randc)) `m45_error("M45_SEQLIB_SEL", "select_randc failed")
          execute(sequences[select_randc]);
        end
        M45_SEQ_LIB_USER: begin
          int unsigned which = select_sequence(sequences.size() - 1);
          if (which >= sequences.size()) begin
            `m45_error("M45_SEQLIB_USER", $sformatf("select_sequence returned %0d of %0d", which, sequences.size()))
            break;
          end
          execute(sequences[which]);
        end
        M45_SEQ_LIB_ITEM: begin
          REQ item = new($sformatf("item_%0d", n));
          send_item(item);
        end
      endcase
  endtask

  function string distribution();
    string s = "";
    foreach (seqs_distrib[name]) s = {s, $sformatf("%s:%0d ", name, seqs_distrib[name])};
    return s;
  endfunction
endclass
