library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.chk_pkg.all;

entity burst_sys is
    generic (MODES : mode_array_t(0 to 2) := (MODE_BURST, MODE_STREAM, MODE_BURST));
    port (
        clk, rst : in std_logic;
        start    : in std_logic_vector(2 downto 0);
        beats    : in unsigned(7 downto 0);
        done     : out std_logic_vector(2 downto 0)
    );
end entity;

architecture rtl of burst_sys is
    -- Fewer generics than the entity: the others keep the entity's defaults.
    component burst_ctrl
        generic (DEPTH : positive := 16; MODE : mode_t := MODE_BURST);
        port (
            clk, rst  : in  std_logic;
            start     : in  std_logic;
            beats     : in  unsigned(7 downto 0);
            busy      : out std_logic;
            done      : out std_logic
        );
    end component;
begin
    g : for i in MODES'range generate
        u : burst_ctrl
            generic map (DEPTH => 8 * (i + 1) + 8 * (i mod 2), MODE => MODES(i))
            port map (clk => clk, rst => rst, start => start(i), beats => beats, busy => open, done => done(i));
    end generate;
    assert MODES(0) = MODE_BURST report "burst_sys: first mode " & mode_t'image(MODES(0)) severity note;
end architecture;
