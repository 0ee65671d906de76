library ieee;
use ieee.std_logic_1164.all;

entity reg_pipe is
  generic (STAGES : natural := 3; W : positive := 4);
  port (clk, rst_n : in std_logic; d : in std_logic_vector(W - 1 downto 0);
        q : out std_logic_vector(W - 1 downto 0); f : out std_logic);
end entity;

architecture str of reg_pipe is
  type vec_arr is array (natural range <>) of std_logic_vector(W - 1 downto 0);
  signal taps : vec_arr(0 to STAGES);
  signal unused_w, unused_e, unused_s : vec_arr(1 to STAGES);
  signal falls : std_logic_vector(1 to STAGES);
begin
  taps(0) <= d;
  g_st : for s in 1 to STAGES generate
    u_r : entity work.reg_styles
      generic map (W => W, RST_VAL => s, ACTIVE_LOW => (s mod 2) = 0)
      port map (clk => clk, rst => '0', rst_n => rst_n, en => '1', d => taps(s - 1),
                q_wait => unused_w(s), q_event => unused_e(s), q_async => taps(s), q_sync => unused_s(s),
                q_fall => falls(s));
  end generate;
  q <= taps(STAGES);
  f <= falls(1);
end architecture;
